#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

// The engine's key-value store: 32-bit integers and strings by key.
//
// On disk it is DIR/prefs.json, one JSON object of key -> int or string.
// Saving is atomic (temporary file, fsync, rename, fsync of the folder), so a
// process killed at any moment leaves either the old or the new file. The
// engine saves by itself at the end of every frame in which something was
// written, on pause and on quit.
//
// Damage never costs more than the damaged part:
// - a file that is not valid (bad values, broken JSON) keeps every key that
//   can be read; each value that cannot is logged once by key and reads as
//   the caller's default; the original is kept aside under a new name and the
//   repaired store is saved at the end of the first frame;
// - a file that exists but cannot be read (permissions, I/O error, a folder)
//   is left alone: the run plays on in memory without ever saving over it,
//   and the next start tries to read it again;
// - a save that fails is logged once (until one succeeds again) and retried
//   at growing intervals; nothing written is dropped meanwhile.
class Prefs {
public:
    using Value = std::variant<std::int32_t, std::string>;
    using Map = std::map<std::string, Value, std::less<>>;

    // First retry of a failed save, and the longest wait between retries.
    static constexpr double kFirstRetrySeconds = 1.0;
    static constexpr double kMaxRetrySeconds = 60.0;
    // The save spacing of headless runs.
    static constexpr double kHeadlessSaveSpacing = 0.1;

    Prefs() = default;  // in memory only
    explicit Prefs(std::filesystem::path dir);

    // Reads the file (if any). Answers false when it was not read cleanly.
    bool Load();
    // Writes the file now, whatever the retry schedule says.
    bool Save();
    bool SaveIfDirty() { return dirty_ ? Save() : true; }
    // The end-of-frame save: like SaveIfDirty, but after a failed save it
    // waits for the retry time (`now`: game seconds), and after a save that
    // went through it waits the save spacing in real time (`wallNow`, any
    // steady clock). Answers false while something stays unsaved.
    bool SaveIfDue(double now, double wallNow);
    // Real seconds between two end-of-frame saves, at least; 0 (the
    // default) saves in every frame that wrote. Headless runs, which step
    // frames at hundreds of times real time, set kHeadlessSaveSpacing so
    // they do not wait on the disk for every coin.
    void SetMinSaveSpacing(double seconds) { minSaveSpacing_ = seconds; }
    bool dirty() const { return dirty_; }
    // The file exists but could not be read at load: this run never writes it.
    bool unreadable() const { return unreadable_; }
    // Consecutive failed saves since the last one that succeeded.
    int failedSaves() const { return failedSaves_; }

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
    struct ParseResult {
        Map values;                         // every entry that could be read
        std::vector<std::string> problems;  // one per entry that could not, naming its key
        std::string error;                  // the text is not a JSON object (from where on)
        bool clean() const { return error.empty() && problems.empty(); }
    };
    static std::string Serialize(const Map& values);
    // Reads what it can. Entries before a break in the JSON are kept.
    static ParseResult Parse(std::string_view text);

private:
    bool Fail(const std::string& why);
    void KeepAside(const std::vector<std::string>& problems, const std::string& error);

    std::filesystem::path dir_;
    std::filesystem::path file_;
    Map values_;
    bool dirty_ = false;
    bool unreadable_ = false;
    int failedSaves_ = 0;
    double nextTry_ = 0;
    // Real time of the last end-of-frame save that went through.
    std::optional<double> lastSaveWall_;
    double minSaveSpacing_ = 0;
};

}  // namespace eng
