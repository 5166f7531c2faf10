#include "engine/scene/Prefs.h"

#include "engine/core/FileText.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <limits>

namespace eng {
namespace fs = std::filesystem;

namespace {

// Problems logged one by one at load; the rest are counted.
constexpr size_t kMaxProblemLines = 10;
// A key quoted in a log line is cut to this many bytes.
constexpr size_t kMaxLoggedKey = 80;

std::string QuoteKey(std::string_view key) {
    return "'" + Log::Clip(key, kMaxLoggedKey) + "'";
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// A small scanner over the top level of the file: it finds where each entry's
// key and value start and end, without judging them, so that one bad value
// (or a value nested a million levels deep) spoils only its own entry.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    size_t pos() const { return pos_; }
    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    void SkipSpace() {
        while (!AtEnd() && IsSpace(text_[pos_]))
            ++pos_;
    }
    bool Eat(char c) {
        if (Peek() != c) return false;
        ++pos_;
        return true;
    }
    // A string token, quotes included; empty when it does not end.
    std::string_view String() {
        size_t start = pos_;
        if (!Eat('"')) return {};
        while (!AtEnd()) {
            char c = text_[pos_++];
            if (c == '\\') {
                ++pos_;
            } else if (c == '"') {
                return text_.substr(start, pos_ - start);
            }
        }
        pos_ = start;
        return {};
    }
    // An object or array with everything in it; empty when it does not end.
    std::string_view Nested() {
        size_t start = pos_;
        size_t depth = 0;
        while (!AtEnd()) {
            char c = text_[pos_];
            if (c == '"') {
                if (String().empty()) break;
                continue;
            }
            ++pos_;
            if (c == '{' || c == '[') {
                ++depth;
            } else if (c == '}' || c == ']') {
                if (depth == 0 || --depth == 0) return text_.substr(start, pos_ - start);
            }
        }
        pos_ = start;
        return {};
    }
    // A bare token (number, true, false, null, garbage) up to the next delimiter.
    std::string_view Bare() {
        size_t start = pos_;
        while (!AtEnd() && !IsSpace(text_[pos_]) && text_[pos_] != ',' && text_[pos_] != '}')
            ++pos_;
        return text_.substr(start, pos_ - start);
    }

private:
    std::string_view text_;
    size_t pos_ = 0;
};

// Why a scalar JSON value is not a 32-bit integer; empty when it is one.
std::string ReadInt(const nlohmann::json& v, std::int32_t& out) {
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    if (v.is_number_unsigned()) {
        auto n = v.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(kMax)) return "is out of the 32-bit range";
        out = static_cast<std::int32_t>(n);
        return {};
    }
    if (v.is_number_integer()) {
        auto n = v.get<std::int64_t>();
        if (n < kMin || n > kMax) return "is out of the 32-bit range";
        out = static_cast<std::int32_t>(n);
        return {};
    }
    if (v.is_number_float()) return "is not a whole number";
    if (v.is_boolean()) return "is a bool";
    if (v.is_null()) return "is null";
    return "is neither an integer nor a string";
}

}  // namespace

Prefs::Prefs(fs::path dir) : dir_(std::move(dir)) {
    if (!dir_.empty()) file_ = dir_ / "prefs.json";
}

std::string Prefs::Serialize(const Map& values) {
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

Prefs::ParseResult Prefs::Parse(std::string_view text) {
    ParseResult r;
    Scanner s(text);
    auto broken = [&](std::string_view what) {
        r.error = std::string(what) + " at byte " + std::to_string(s.pos());
        return r;
    };
    s.SkipSpace();
    if (s.AtEnd()) {
        r.error = "is empty";
        return r;
    }
    if (!s.Eat('{')) {
        r.error = "is not a JSON object";
        return r;
    }
    s.SkipSpace();
    if (s.Eat('}')) {
        s.SkipSpace();
        return s.AtEnd() ? r : broken("text after the object");
    }
    for (;;) {
        s.SkipSpace();
        size_t entryAt = s.pos();
        std::string_view keyToken = s.String();
        if (keyToken.empty()) return broken("no key");
        s.SkipSpace();
        if (!s.Eat(':')) return broken("no ':'");
        s.SkipSpace();
        char first = s.Peek();
        std::string_view valueToken = first == '"'                     ? s.String()
                                      : (first == '{' || first == '[') ? s.Nested()
                                                                       : s.Bare();
        if (valueToken.empty()) return broken("no value");

        // Each part is judged on its own: a bad escape or an invalid UTF-8
        // byte spoils this entry only.
        nlohmann::json key = nlohmann::json::parse(keyToken, nullptr, false);
        if (key.is_discarded() || !key.is_string()) {
            r.problems.push_back("the key at byte " + std::to_string(entryAt) +
                                 " is not valid text");
        } else {
            const std::string& name = key.get_ref<const std::string&>();
            std::string why;
            if (first == '{' || first == '[') {
                why = first == '{' ? "is an object" : "is an array";
            } else {
                nlohmann::json value = nlohmann::json::parse(valueToken, nullptr, false);
                if (value.is_discarded()) {
                    why = first == '"' ? "is not valid text" : "is not a JSON value";
                } else if (value.is_string()) {
                    r.values[name] = value.get<std::string>();
                } else {
                    std::int32_t n = 0;
                    why = ReadInt(value, n);
                    if (why.empty()) r.values[name] = n;
                }
            }
            if (!why.empty()) {
                r.values.erase(name);  // an earlier duplicate must not stand in
                r.problems.push_back("the value of " + QuoteKey(name) + " " + why);
            }
        }
        s.SkipSpace();
        if (s.Eat(',')) continue;
        if (s.Eat('}')) break;
        return broken("no ',' or '}'");
    }
    s.SkipSpace();
    return s.AtEnd() ? r : broken("text after the object");
}

bool Prefs::Load() {
    values_.clear();
    dirty_ = false;
    unreadable_ = false;
    failedSaves_ = 0;
    if (file_.empty()) return true;
    FileText file = FileText::Read(file_);
    if (file.status == FileText::Status::Missing) return true;
    if (!file.ok()) {
        // Not the same as a damaged file: its contents may be fine, so it is
        // neither kept aside nor replaced.
        unreadable_ = true;
        Log::Error("Prefs: " + file_.string() + " cannot be read (" + file.error +
                   "); playing on without saving over it, it is read again at the next start");
        return false;
    }
    ParseResult parsed = Parse(file.text);
    values_ = std::move(parsed.values);
    if (parsed.clean()) return true;
    KeepAside(parsed.problems, parsed.error);
    return false;
}

void Prefs::KeepAside(const std::vector<std::string>& problems, const std::string& error) {
    for (size_t i = 0; i < problems.size() && i < kMaxProblemLines; ++i) {
        Log::Error("Prefs: " + file_.string() + ": " + problems[i] + "; it reads as its default");
    }
    if (problems.size() > kMaxProblemLines) {
        Log::Error("Prefs: " + file_.string() + ": " +
                   std::to_string(problems.size() - kMaxProblemLines) +
                   " more values could not be read");
    }
    // Keep the damaged file for inspection; never overwrite an earlier one.
    auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count();
    std::error_code ec;
    fs::path aside;
    for (int n = 0;; ++n) {
        aside = file_;
        aside += ".corrupt-" + std::to_string(stamp) + (n ? "-" + std::to_string(n) : "");
        if (!fs::exists(aside, ec)) break;
    }
    fs::rename(file_, aside, ec);
    std::string what = error.empty() ? "has values that cannot be read" : error;
    if (ec) {
        // Saving now would destroy the only copy of what could not be read.
        unreadable_ = true;
        Log::Error("Prefs: " + file_.string() + " " + what + "; it cannot be kept aside (" +
                   ec.message() + "), so this run does not save over it; " +
                   std::to_string(values_.size()) + " keys read");
        return;
    }
    Log::Error("Prefs: " + file_.string() + " " + what + "; kept as " + aside.filename().string() +
               ", " + std::to_string(values_.size()) + " keys read" +
               (values_.empty() ? ", starting empty" : ""));
    // The repaired store replaces it at the next save, even if nothing is
    // written this run.
    dirty_ = !values_.empty();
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

bool Prefs::Fail(const std::string& why) {
    // Once per run of failures: a full disk must not fill the log too.
    if (failedSaves_ == 0) {
        Log::Error("Prefs: " + why + "; the data stays in memory and saving is retried");
    }
    ++failedSaves_;
    return false;
}

bool Prefs::Save() {
    if (file_.empty()) {
        dirty_ = false;
        return true;
    }
    if (unreadable_) return false;  // logged once at load
    std::error_code ec;
    fs::create_directories(dir_, ec);
    std::string data = Serialize(values_);
    fs::path tmp = file_;
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return Fail("cannot write " + tmp.string() + ": " + std::strerror(errno));
    bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
    int err = errno;
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        ::unlink(tmp.c_str());
        return Fail("writing " + tmp.string() + " failed: " + std::strerror(err));
    }
    if (::rename(tmp.c_str(), file_.c_str()) != 0) {
        err = errno;
        ::unlink(tmp.c_str());
        return Fail("cannot replace " + file_.string() + ": " + std::strerror(err));
    }
    // The rename is durable only once the folder entry is on disk.
    int dirFd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    if (failedSaves_ > 0) {
        Log::Info("Prefs: saved " + file_.string() + " again after " +
                  std::to_string(failedSaves_) + " failed attempts");
    }
    failedSaves_ = 0;
    dirty_ = false;
    return true;
}

bool Prefs::SaveIfDue(double now, double wallNow) {
    if (!dirty_) return true;
    if (unreadable_) return false;
    if (failedSaves_ > 0 && now < nextTry_) return false;
    if (lastSaveWall_ && wallNow - *lastSaveWall_ < minSaveSpacing_) return false;
    if (Save()) {
        lastSaveWall_ = wallNow;
        return true;
    }
    // 1, 2, 4 ... seconds, at most a minute.
    double wait = kFirstRetrySeconds;
    for (int i = 1; i < failedSaves_ && wait < kMaxRetrySeconds; ++i)
        wait *= 2;
    nextTry_ = now + std::min(wait, kMaxRetrySeconds);
    return false;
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
