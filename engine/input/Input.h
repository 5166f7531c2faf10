#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

const char* TouchPhaseName(TouchPhase phase);
bool ParseTouchPhase(std::string_view text, TouchPhase& out);

// One finger in one frame. Positions are screen pixels, origin bottom-left.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    bool operator==(const Touch&) const = default;
};

// A touch scheduled for a frame (input scripts, recordings, backends).
struct TouchEvent {
    std::int64_t frame = 0;
    Touch touch;
    bool operator==(const TouchEvent&) const = default;
};

// Touches and mouse for the current frame. Backends and scripts queue events;
// BeginFrame turns them into this frame's touch list. A finger that is down
// and sends nothing in a frame reports Stationary at its last position.
class Input {
public:
    // Queue a touch for the next BeginFrame (any frame number is ignored).
    void QueueTouch(const Touch& touch);
    // Scripted touches by frame number; they are queued as their frame begins.
    void SetScript(std::vector<TouchEvent> events);
    // Every finger that is down ends with Canceled in the next frame (focus
    // loss, a dialog taking the screen).
    void CancelAll();
    void BeginFrame(std::int64_t frame);

    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    bool IsFingerDown(int fingerId) const { return down_.count(fingerId) != 0; }

    // Mouse (desktop). Button 0 only.
    void SetMouse(Vec2 position, bool buttonDown);
    Vec2 mousePosition() const { return mousePosition_; }
    bool GetMouseButton() const { return mouseDown_; }
    bool GetMouseButtonDown() const { return mouseDown_ && !mouseWasDown_; }
    bool GetMouseButtonUp() const { return !mouseDown_ && mouseWasDown_; }

    // Called with every touch of every frame (for --record).
    void SetRecorder(std::function<void(std::int64_t, const Touch&)> recorder) {
        recorder_ = std::move(recorder);
    }

private:
    std::vector<Touch> queued_;
    std::vector<Touch> touches_;
    std::map<int, Vec2> down_;  // fingers currently down, by id
    std::multimap<std::int64_t, Touch> script_;
    std::function<void(std::int64_t, const Touch&)> recorder_;
    bool cancelAll_ = false;
    Vec2 mousePosition_;
    bool mouseDown_ = false;
    bool mouseWasDown_ = false;
    bool mouseNext_ = false;
};

// Input scripts: one touch per line, "FRAME FINGER PHASE X Y", '#' comments.
struct InputScriptResult {
    bool ok = true;
    int errorLine = 0;
    std::string error;
    std::vector<TouchEvent> events;
};
InputScriptResult ParseInputScript(std::string_view text);
std::string FormatTouchEvent(const TouchEvent& event);

}  // namespace eng
