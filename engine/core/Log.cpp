/*
 * Sends each log message through a level check, redaction and a length limit, then to stderr, an
 * optional file and the registered sinks. One shared state, guarded by one mutex, holds the
 * settings, secrets and sinks for the whole process. LogCapture is such a sink: it stores lines
 * under its own mutex for later queries.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>

namespace eng {
namespace {

struct LogState {
    std::mutex mutex;
    LogLevel minLevel = LogLevel::Info;
    bool toStderr = true;
    std::ofstream file;
    std::vector<std::string> secrets;
    std::vector<std::function<std::string(std::string)>> redactors;
    std::map<int, Log::Sink> sinks;
    int nextSink = 1;
};

// Created on first use, so logging also works during the initialisation of other static objects.
LogState& State() {
    static LogState state;
    return state;
}

// The caller must hold the mutex. Plain secrets are masked first, then each redactor receives the
// previous one's result.
std::string RedactLocked(LogState& s, std::string line) {
    for (const auto& secret : s.secrets) {
        if (secret.empty()) continue;
        // The search resumes after the three-character mask, so a secret that itself consists of
        // asterisks cannot match its own replacement forever.
        for (size_t at = line.find(secret); at != std::string::npos;
             at = line.find(secret, at + 3)) {
            line.replace(at, secret.size(), "***");
        }
    }
    // These run under the lock, which is not recursive, so a redactor must not call Log.
    for (const auto& redactor : s.redactors)
        line = redactor(std::move(line));
    return line;
}

}  // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

// The note counts towards the limit: with maxBytes 20, its 9 bytes leave 11 for text. With
// maxBytes 5 no text fits and the note itself is cut to "... (".
std::string Log::Clip(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    static constexpr std::string_view kNote = "... (cut)";
    size_t keep = maxBytes > kNote.size() ? maxBytes - kNote.size() : 0;
    // Never end inside a UTF-8 sequence.
    while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80)
        --keep;
    std::string out(text.substr(0, keep));
    out += kNote.substr(0, maxBytes - keep);
    return out;
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    std::map<int, Sink> sinks;
    std::string line;
    {
        std::lock_guard lock(s.mutex);
        if (level < s.minLevel) return;
        // One entry is one line: embedded newlines would split a diagnostic.
        // Redact before the final cut so that no cut-off secret shows; the
        // first cut only bounds the work.
        line.assign(message.substr(0, kMaxLineBytes * 4));
        for (char& c : line) {
            if (c == '\n' || c == '\r') c = ' ';
        }
        line = RedactLocked(s, std::move(line));
        if (line.size() > kMaxLineBytes || message.size() > kMaxLineBytes * 4)
            line = Clip(line, kMaxLineBytes);
        if (s.toStderr) {
            std::fprintf(stderr, "[%s] %s\n", LevelName(level), line.c_str());
        }
        if (s.file.is_open()) {
            s.file << '[' << LevelName(level) << "] " << line << '\n';
            // Flushed per entry, so the last lines are not left in the stream's buffer if the
            // program crashes.
            s.file.flush();
        }
        // A copy, so a sink may add or remove sinks while the loop below runs.
        sinks = s.sinks;
    }
    // Sinks run outside the lock so that they may log themselves.
    for (auto& [id, sink] : sinks)
        sink(level, line);
}

void Log::SetMinLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().minLevel = level;
}

void Log::SetStderr(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().toStderr = enabled;
}

// Closes the previous file first. An empty path just turns file logging off and counts as success;
// otherwise the result tells whether the file opened, and new lines are appended to it.
bool Log::SetFile(const std::string& path) {
    std::lock_guard lock(State().mutex);
    auto& s = State();
    if (s.file.is_open()) s.file.close();
    if (path.empty()) return true;
    s.file.open(path, std::ios::app);
    return s.file.is_open();
}

void Log::AddSecret(const std::string& secret) {
    if (secret.empty()) return;
    std::lock_guard lock(State().mutex);
    State().secrets.push_back(secret);
}

void Log::AddRedactor(std::function<std::string(std::string)> redactor) {
    std::lock_guard lock(State().mutex);
    State().redactors.push_back(std::move(redactor));
}

void Log::ClearRedaction() {
    std::lock_guard lock(State().mutex);
    State().secrets.clear();
    State().redactors.clear();
}

std::string Log::Redact(std::string line) {
    std::lock_guard lock(State().mutex);
    return RedactLocked(State(), std::move(line));
}

int Log::AddSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    // Ids rise from 1 and are not reused. The map is ordered by id, so sinks run in the order they
    // were added.
    int id = State().nextSink++;
    State().sinks[id] = std::move(sink);
    return id;
}

void Log::RemoveSink(int id) {
    std::lock_guard lock(State().mutex);
    State().sinks.erase(id);
}

LogCapture::LogCapture() {
    // The sink holds a pointer to this object, so the destructor has to unregister it.
    sink_ = Log::AddSink([this](LogLevel level, const std::string& text) {
        std::lock_guard lock(mutex_);
        lines_.push_back({level, text});
    });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(sink_);
}

std::vector<LogCapture::Line> LogCapture::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool LogCapture::Contains(std::string_view fragment) const {
    // Takes no lock itself, because Count locks the same non-recursive mutex.
    return Count(fragment) > 0;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    for (const auto& l : lines_) {
        if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

// Counts matching lines, not occurrences: a line containing the fragment twice adds one.
int LogCapture::Count(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const auto& l : lines_) {
        if (l.text.find(fragment) != std::string::npos) ++n;
    }
    return n;
}

int LogCapture::CountLevel(LogLevel level) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const auto& l : lines_)
        n += l.level == level;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace eng
