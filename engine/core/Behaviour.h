#pragma once

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

#include <cstdint>
#include <string_view>

namespace eng {

// A component with frame hooks and timed sequences.
//
// Hooks, per frame and in this order for all behaviours (each pass walks the
// behaviours in creation order): FixedUpdate (once per due physics step),
// Start (once, before the first Update), Update, the sequence pass, LateUpdate.
// An object shown during a frame gets its first Start/Update in the next frame.
// Disabling a behaviour stops its frame hooks only; its sequences run on.
// Hiding the object (or an ancestor) stops every sequence it hosts.
class Behaviour : public Component {
public:
    // Runs `sequence` at once up to its first wait. Refused (logged, empty
    // handle) when this behaviour's object is not active in the hierarchy.
    SequenceHandle StartSequence(Sequence sequence, std::string_view name = {});
    void StopSequence(SequenceHandle handle);
    void StopSequences(std::string_view name);
    void StopAllSequences();
    size_t RunningSequenceCount() const;

protected:
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    // The app went to the background (true) or came back (false).
    virtual void OnPause(bool /*paused*/) {}

private:
    friend class Engine;
    friend class Component;
    bool started_ = false;
    std::int64_t shownFrame_ = -1;  // frame in which it last became live
};

}  // namespace eng
