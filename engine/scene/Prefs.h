#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace eng {

// The engine's key-value store: 32-bit integers and strings by key.
//
// On disk it is DIR/prefs.json, one JSON object of key -> int or string.
// Saving is atomic (temporary file, fsync, rename, fsync of the folder), so a
// process killed at any moment leaves either the old or the new file. The
// engine saves by itself at the end of every frame in which something was
// written, on pause and on quit. A file that cannot be read is kept aside
// under a new name and the store starts empty.
class Prefs {
public:
    using Value = std::variant<std::int32_t, std::string>;

    Prefs() = default;  // in memory only
    explicit Prefs(std::filesystem::path dir);

    // Reads the file (if any). Answers false when it was unreadable.
    bool Load();
    bool Save();
    bool SaveIfDirty() { return dirty_ ? Save() : true; }
    bool dirty() const { return dirty_; }

    bool HasKey(std::string_view key) const;
    // A key holding the other type reads as the default.
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, std::int32_t value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    const std::filesystem::path& filePath() const { return file_; }
    size_t size() const { return values_.size(); }

    // Pure parts, for tests and tools.
    static std::string Serialize(const std::map<std::string, Value, std::less<>>& values);
    // Answers false (and leaves `out` empty) on anything but an object of
    // int32 or string values.
    static bool Parse(std::string_view text, std::map<std::string, Value, std::less<>>& out,
                      std::string& error);

private:
    std::filesystem::path dir_;
    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
};

}  // namespace eng
