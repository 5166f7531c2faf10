/*
 * Collects pointer events between two flushes into one Pending record per finger, then hands them
 * to Input as touches. Mouse and finger handlers translate their source to a finger number and go
 * through Queue; Flush empties the records in finger order. It has to run before Input::BeginFrame
 * for the touches to count in that frame.
 */
#include "engine/input/PointerEvents.h"

namespace eng {

// A later event of the same kind overwrites the earlier one, so three moves leave only the last
// position.
void PointerEvents::Queue(int finger, TouchPhase phase, Vec2 position) {
    Pending& p = pending_[finger];
    if (phase == TouchPhase::Began) {
        p.began = true;
        p.beganAt = position;
    } else if (phase == TouchPhase::Moved) {
        p.moved = true;
        p.movedTo = position;
    } else {
        p.ended = true;
        p.endedAt = position;
    }
}

void PointerEvents::MouseButton(bool down, Vec2 position) {
    mouse_ = position;
    // A repeated report of the same button state only updates the position and queues no second
    // press or release.
    if (down == mouseDown_) return;
    mouseDown_ = down;
    Queue(0, down ? TouchPhase::Began : TouchPhase::Ended, position);
}

void PointerEvents::MouseMotion(Vec2 position) {
    mouse_ = position;
    if (mouseDown_) Queue(0, TouchPhase::Moved, position);
}

void PointerEvents::FingerDown(std::int64_t systemId, Vec2 position) {
    if (fingers_.count(systemId)) return;
    // Tries numbers from 1 until no held finger has it: with 1 and 3 taken, it stops at 2.
    int id = 1;
    for (bool used = true; used; ++id) {
        used = false;
        for (const auto& [sys, mine] : fingers_)
            used = used || mine == id;
        if (!used) break;
    }
    fingers_[systemId] = id;
    Queue(id, TouchPhase::Began, position);
}

void PointerEvents::FingerMotion(std::int64_t systemId, Vec2 position) {
    if (auto it = fingers_.find(systemId); it != fingers_.end()) {
        Queue(it->second, TouchPhase::Moved, position);
    }
}

void PointerEvents::FingerUp(std::int64_t systemId, Vec2 position) {
    if (auto it = fingers_.find(systemId); it != fingers_.end()) {
        Queue(it->second, TouchPhase::Ended, position);
        fingers_.erase(it);
    }
}

void PointerEvents::FocusLost(Input& input) {
    input.CancelAll();
    // Unflushed events are dropped, and forgetting the system ids makes later motion or release of
    // those fingers a no-op.
    pending_.clear();
    fingers_.clear();
    mouseDown_ = false;
}

void PointerEvents::Flush(Input& input) {
    input.SetMouse(mouse_, mouseDown_);
    std::map<int, Pending> carry;
    for (const auto& [finger, p] : pending_) {
        if (p.began) input.QueueTouch({finger, TouchPhase::Began, p.beganAt});
        // A move is dropped when the release is also pending, since the release has its own
        // position. After a press it is carried to the next Flush.
        if (p.moved && !p.ended) {
            if (p.began) {
                carry[finger].moved = true;
                carry[finger].movedTo = p.movedTo;
            } else {
                input.QueueTouch({finger, TouchPhase::Moved, p.movedTo});
            }
        }
        if (p.ended) input.QueueTouch({finger, TouchPhase::Ended, p.endedAt});
    }
    pending_ = std::move(carry);
}

}  // namespace eng
