/*
 * Turns queued touches, scripted touches and a pending cancel request into one touch list per
 * frame, and converts touch scripts between text and events. BeginFrame does the merging: the
 * frame's script entries join the queue, a cancel request is served, then the queue is applied to
 * down_, the map of held fingers carried from frame to frame. What the setters store, apart from
 * the mouse position, shows in the queries once BeginFrame has run. ParseInputScript and
 * FormatTouchEvent share one line format, so formatted events can be read back.
 */
#include "engine/input/Input.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace eng {

const char* TouchPhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return "began";
        case TouchPhase::Moved:
            return "moved";
        case TouchPhase::Stationary:
            return "stationary";
        case TouchPhase::Ended:
            return "ended";
        case TouchPhase::Canceled:
            return "cancelled";
    }
    return "?";
}

// Accepts both spellings of the cancel phase, while TouchPhaseName writes "cancelled". The match
// is case-sensitive, and `out` keeps its old value when nothing matches.
bool ParseTouchPhase(std::string_view text, TouchPhase& out) {
    static const std::pair<std::string_view, TouchPhase> kNames[] = {
        {"began", TouchPhase::Began},           {"moved", TouchPhase::Moved},
        {"stationary", TouchPhase::Stationary}, {"ended", TouchPhase::Ended},
        {"cancelled", TouchPhase::Canceled},    {"canceled", TouchPhase::Canceled},
    };
    for (const auto& [name, phase] : kNames) {
        if (text == name) {
            out = phase;
            return true;
        }
    }
    return false;
}

void Input::QueueTouch(const Touch& touch) {
    queued_.push_back(touch);
}

// Replaces the whole previous script. The multimap keeps events of the same frame in the order
// given, so a press listed before a release stays before it.
void Input::SetScript(std::vector<TouchEvent> events) {
    script_.clear();
    for (auto& e : events)
        script_.emplace(e.frame, e.touch);
}

void Input::CancelAll() {
    cancelAll_ = true;
}

void Input::SetMouse(Vec2 position, bool buttonDown) {
    mousePosition_ = position;
    mouseNext_ = buttonDown;
}

void Input::BeginFrame(std::int64_t frame) {
    // The old state must be saved before it is overwritten: the down and up queries compare the
    // two, which makes each edge last one frame.
    mouseWasDown_ = mouseDown_;
    mouseDown_ = mouseNext_;

    // Only entries for exactly this frame number are taken, and they go behind touches already
    // queued by QueueTouch.
    auto range = script_.equal_range(frame);
    for (auto it = range.first; it != range.second; ++it)
        queued_.push_back(it->second);

    touches_.clear();
    // Cancels are served before the queue, so a new press of the same finger comes after its
    // cancel. With finger 1 held and Moved and Began queued for it, the list becomes Canceled,
    // Began; keeping the Moved would mark the finger as down again before its press.
    if (cancelAll_) {
        cancelAll_ = false;
        for (const auto& [id, pos] : down_)
            touches_.push_back({id, TouchPhase::Canceled, pos});
        down_.clear();
        // Events already queued for a cancelled finger are dropped, except a
        // new press.
        std::vector<Touch> keep;
        for (const Touch& t : queued_) {
            if (t.phase == TouchPhase::Began) keep.push_back(t);
        }
        queued_.swap(keep);
    }

    // Fingers with an event this frame get no extra Stationary entry. One finger can still appear
    // several times, for example Began and Ended in the same frame.
    std::map<int, bool> reported;
    for (const Touch& t : queued_) {
        touches_.push_back(t);
        reported[t.fingerId] = true;
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            down_.erase(t.fingerId);
        } else {
            down_[t.fingerId] = t.position;
        }
    }
    queued_.clear();
    for (const auto& [id, pos] : down_) {
        if (!reported.count(id)) touches_.push_back({id, TouchPhase::Stationary, pos});
    }
    if (recorder_) {
        for (const Touch& t : touches_)
            recorder_(frame, t);
    }
}

namespace {

// The whole text must be consumed: for "12x" from_chars stops at the x, so the result is false
// even though `out` was written.
bool ParseInt64(std::string_view s, std::int64_t& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

bool ParseFloat(std::string_view s, float& out) {
    // from_chars for float is locale-independent.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars also reads "inf" and "nan", which isfinite rejects as positions.
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

// The words are views into `line`, so they are valid only as long as the text behind them.
std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

}  // namespace

InputScriptResult ParseInputScript(std::string_view text) {
    InputScriptResult result;
    int lineNo = 0;
    while (!text.empty()) {
        // Without a final newline `nl` is npos: substr then takes the rest as the last line, and
        // the empty remainder ends the loop.
        size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        ++lineNo;
        if (size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        auto words = SplitWords(line);
        if (words.empty()) continue;
        // Clearing the events means a script with a bad line yields none of its touches, not the
        // part before the error.
        auto fail = [&](const std::string& why) {
            result.ok = false;
            result.errorLine = lineNo;
            result.error = "line " + std::to_string(lineNo) + ": " + why;
            result.events.clear();
            return result;
        };
        // For example "12 0 began 100 200.5" becomes frame 12, finger 0, Began at (100, 200.5).
        if (words.size() != 5) return fail("expected 'FRAME FINGER PHASE X Y'");
        TouchEvent e;
        std::int64_t finger = 0;
        if (!ParseInt64(words[0], e.frame) || e.frame < 0) return fail("bad frame number");
        if (!ParseInt64(words[1], finger) || finger < 0 || finger > 1000)
            return fail("bad finger id");
        e.touch.fingerId = static_cast<int>(finger);
        if (!ParseTouchPhase(words[2], e.touch.phase)) {
            return fail("unknown phase '" + std::string(words[2]) +
                        "' (began, moved, stationary, ended, cancelled)");
        }
        if (!ParseFloat(words[3], e.touch.position.x) ||
            !ParseFloat(words[4], e.touch.position.y)) {
            return fail("bad position");
        }
        result.events.push_back(e);
    }
    return result;
}

std::string FormatTouchEvent(const TouchEvent& event) {
    // Shortest text that reads back as the same float, so a recording
    // replays exactly what was recorded.
    auto number = [](float v) {
        char buf[32];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
        return ec == std::errc() ? std::string(buf, end) : std::string("0");
    };
    return std::to_string(event.frame) + ' ' + std::to_string(event.touch.fingerId) + ' ' +
           TouchPhaseName(event.touch.phase) + ' ' + number(event.touch.position.x) + ' ' +
           number(event.touch.position.y);
}

}  // namespace eng
