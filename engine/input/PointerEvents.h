#pragma once

#include "engine/core/Math.h"
#include "engine/input/Input.h"

#include <cstdint>
#include <map>

namespace eng {

// Turns a desktop's pointer events into phone-like touches: the left mouse
// button is finger 0, touch-screen fingers are 1 and up (the lowest free
// number). Per finger and frame, Flush queues at most a press, the last move
// and a release; a move in the frame of its press waits for the next frame.
class PointerEvents {
public:
    void MouseButton(bool down, Vec2 position);
    void MouseMotion(Vec2 position);
    void FingerDown(std::int64_t systemId, Vec2 position);
    void FingerMotion(std::int64_t systemId, Vec2 position);
    void FingerUp(std::int64_t systemId, Vec2 position);
    // Focus went elsewhere: every held touch ends as cancelled next frame and
    // the mouse button counts as up.
    void FocusLost(Input& input);
    // Hands this frame's touches and the mouse state to `input`.
    void Flush(Input& input);
    bool mouseDown() const { return mouseDown_; }

private:
    struct Pending {
        bool began = false, moved = false, ended = false;
        Vec2 beganAt, movedTo, endedAt;
    };
    void Queue(int finger, TouchPhase phase, Vec2 position);

    std::map<int, Pending> pending_;
    std::map<std::int64_t, int> fingers_;  // system id -> finger number
    bool mouseDown_ = false;
    Vec2 mouse_;
};

}  // namespace eng
