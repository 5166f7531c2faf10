#include "engine/scene/Prefs.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

namespace eng {
namespace fs = std::filesystem;

Prefs::Prefs(fs::path dir) : dir_(std::move(dir)) {
    if (!dir_.empty()) file_ = dir_ / "prefs.json";
}

std::string Prefs::Serialize(const std::map<std::string, Value, std::less<>>& values) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values) {
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
            j[key] = *i;
        } else {
            j[key] = std::get<std::string>(value);
        }
    }
    // Invalid UTF-8 in a string is replaced rather than failing the save.
    return j.dump(1, '\t', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

bool Prefs::Parse(std::string_view text, std::map<std::string, Value, std::less<>>& out,
                  std::string& error) {
    out.clear();
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    if (!j.is_object()) {
        error = "not a JSON object";
        return false;
    }
    std::map<std::string, Value, std::less<>> values;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const auto& v = it.value();
        if (v.is_number_integer()) {
            auto n = v.get<std::int64_t>();
            if (n < std::numeric_limits<std::int32_t>::min() ||
                n > std::numeric_limits<std::int32_t>::max()) {
                error = "value of '" + it.key() + "' is out of the 32-bit range";
                return false;
            }
            values[it.key()] = static_cast<std::int32_t>(n);
        } else if (v.is_string()) {
            values[it.key()] = v.get<std::string>();
        } else {
            error = "value of '" + it.key() + "' is neither an integer nor a string";
            return false;
        }
    }
    out = std::move(values);
    return true;
}

bool Prefs::Load() {
    values_.clear();
    dirty_ = false;
    if (file_.empty()) return true;
    std::error_code ec;
    if (!fs::exists(file_, ec)) return true;
    std::ifstream in(file_, std::ios::binary);
    std::stringstream buffer;
    if (in) buffer << in.rdbuf();
    std::string error;
    if (in && Parse(buffer.str(), values_, error)) return true;
    if (!in) error = "cannot be read";
    // Keep the broken file for inspection; never overwrite an earlier one.
    auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count();
    fs::path aside;
    for (int n = 0;; ++n) {
        aside = file_;
        aside += ".corrupt-" + std::to_string(stamp) + (n ? "-" + std::to_string(n) : "");
        if (!fs::exists(aside, ec)) break;
    }
    fs::rename(file_, aside, ec);
    Log::Error("Prefs: " + file_.string() + " " + error + "; kept as " + aside.filename().string() +
               (ec ? " (rename failed: " + ec.message() + ")" : "") + ", starting empty");
    values_.clear();
    return false;
}

namespace {

bool WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool Prefs::Save() {
    if (file_.empty()) {
        dirty_ = false;
        return true;
    }
    std::error_code ec;
    fs::create_directories(dir_, ec);
    std::string data = Serialize(values_);
    fs::path tmp = file_;
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::Error("Prefs: cannot write " + tmp.string() + ": " + std::strerror(errno));
        return false;
    }
    bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
    int err = errno;
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        Log::Error("Prefs: writing " + tmp.string() + " failed: " + std::strerror(err));
        ::unlink(tmp.c_str());
        return false;
    }
    if (::rename(tmp.c_str(), file_.c_str()) != 0) {
        Log::Error("Prefs: cannot replace " + file_.string() + ": " + std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    // The rename is durable only once the folder entry is on disk.
    int dirFd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    dirty_ = false;
    return true;
}

bool Prefs::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

std::int32_t Prefs::GetInt(std::string_view key, std::int32_t defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const auto* i = std::get_if<std::int32_t>(&it->second);
    return i ? *i : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(defaultValue);
    const auto* s = std::get_if<std::string>(&it->second);
    return s ? *s : std::string(defaultValue);
}

void Prefs::SetInt(std::string_view key, std::int32_t value) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second == Value(value)) return;
    values_[std::string(key)] = value;
    dirty_ = true;
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second == Value(std::string(value))) return;
    values_[std::string(key)] = std::string(value);
    dirty_ = true;
}

void Prefs::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void Prefs::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

}  // namespace eng
