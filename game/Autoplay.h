#pragma once

#include "engine/EngineSystem.h"
#include "engine/Math.h"

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace game {

// Plays the game by itself (--autoplay) with scripted touches: whenever the
// input gate is open it taps what the current screen offers, as a child would,
// one tap at a time with a short pause between. In the menu it browses the
// cars, buys a locked one when the coins reach its price and takes an open
// one to the garage. It grows as the game does.
class Autoplay : public eng::EngineSystem {
public:
    // Frames between the end of one tap and the next.
    static constexpr int kPauseFrames = 20;

    explicit Autoplay(eng::Engine& engine) : engine_(engine) {}

    // Runs before the engine builds the frame's touches.
    void OnFrameBegin() override;

    int taps() const { return taps_; }

private:
    // What to tap now, or null.
    eng::GameObject* NextTarget();
    eng::GameObject* MenuTarget();
    eng::GameObject* Button(int slot) const;
    bool Tap(eng::GameObject& target);

    eng::Engine& engine_;
    bool pressed_ = false;
    eng::Vec2 pressedAt_;
    int idleFrames_ = 0;
    int taps_ = 0;
    int menuStep_ = 0;
};

}  // namespace game
