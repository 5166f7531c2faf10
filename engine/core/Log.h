#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

// Process-wide log. Lines go to stderr and optionally a file; tests capture
// them with LogCapture. Every line passes the redaction hooks first, so that a
// secret registered once never reaches any sink.
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    // Lines below this level are dropped (default: Info, everything).
    static void SetMinLevel(LogLevel level);
    static void SetStderr(bool enabled);
    // Opens (appends to) a log file; an empty path closes it.
    static bool SetFile(const std::string& path);

    // Replaces every occurrence of `secret` by "***" in every later line.
    static void AddSecret(const std::string& secret);
    // A hook that may rewrite a line (e.g. mask "token=..." in URLs).
    static void AddRedactor(std::function<std::string(std::string)> redactor);
    static void ClearRedaction();
    static std::string Redact(std::string line);

    // Extra sinks; the id returned removes the sink again.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    static const char* LevelName(LogLevel level);

    // Longest line any sink sees; the rest is cut (a reply or a parser's
    // message can carry megabytes of outside text).
    static constexpr size_t kMaxLineBytes = 4096;
    // `text` cut to at most `maxBytes` bytes on a UTF-8 boundary, with a note
    // of how much was cut.
    static std::string Clip(std::string_view text, size_t maxBytes);
};

// Collects every line written while it lives (thread-safe).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        LogLevel level;
        std::string text;
    };
    std::vector<Line> Lines() const;
    // True when some line contains `fragment` (at `level` or any level).
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    int CountLevel(LogLevel level) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
    int sink_ = -1;
};

}  // namespace eng
