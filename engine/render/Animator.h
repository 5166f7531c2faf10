#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/AnimatorController.h"
#include "engine/scene/FieldLoad.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {

class SpriteRenderer;
class Transform;

// Plays an animator controller on its object and its descendants. The pose
// is applied after every behaviour's Update and the sequences of a frame (in
// LateUpdate), so game code sets a trigger and sees the new state's first
// pose in the same frame. Showing the object (or enabling the animator, or
// swapping the controller) restarts the default state.
class Animator : public Behaviour {
public:
    std::shared_ptr<AnimatorController> controller;
    float speed = 1;

    static void Fields(FieldSet<Animator>& f);

    // Swaps the controller and restarts at its default state.
    void SetController(std::shared_ptr<AnimatorController> c);
    // Fires a transition from the current state (or from "*") on the next
    // evaluation. Ignored while the animator is disabled or its object
    // hidden; a trigger no transition takes is dropped after that evaluation.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    // Jumps to a state at its start; false when there is no such state.
    bool Play(std::string_view state);

    // Current state's name ("" without a controller) and time in seconds.
    const std::string& stateName() const;
    float stateTime() const { return time_; }
    // Advances by `dt` seconds and applies the pose (LateUpdate uses it).
    void Evaluate(float dt);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    struct Binding {
        Transform* transform = nullptr;
        SpriteRenderer* renderer = nullptr;
    };
    void Restart();
    void Bind();
    void Enter(int state);
    void Apply();

    std::shared_ptr<AnimatorController> bound_;
    int state_ = -1;
    float time_ = 0;
    std::vector<std::string> triggers_;
    std::vector<Binding> tracks_;   // per track of the current state
    std::vector<Binding> sprites_;  // per sprite track of the current state
};

}  // namespace eng
