#pragma once

namespace eng {

// A part of the engine that takes part in the frame (physics, drawing, audio,
// HTTP). Systems run in the order they were added.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // After the main-thread queue has drained, before input (I/O polls).
    virtual void OnFrameBegin() {}
    // After the fixed updates of one physics step.
    virtual void OnFixedStep() {}
    // After the late updates and deferred removals: draw the frame.
    virtual void OnRender() {}
    virtual void OnFrameEnd() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnShutdown() {}
};

}  // namespace eng
