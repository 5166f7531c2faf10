#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"

#include <optional>
#include <unordered_set>

namespace eng {
class BoxCollider;
}

namespace game {

class C_Touch;

// Turns the frame's touches into down, drag and up calls on the one object
// held by one finger. New picks pass only while the game UI's input gate is
// open; the held object gets its drags and its release whatever the gate.
class C_TouchController : public eng::Behaviour {
public:
    static constexpr float kRayLength = 20;

    C_Touch* c_touch = nullptr;  // the held object
    int m_fingerId = -1;         // the finger that holds it; -1 when none
    inline static C_TouchController* mc_this = nullptr;

    // True when the touch picked an object.
    bool f_Down(const eng::Touch& touch);
    void f_Drag(const eng::Touch& touch);
    void f_Up(const eng::Touch& touch);
    // Forget the held object without its up call.
    void f_DoneTouch();

    // The same steps for the mouse pointer; they leave m_fingerId alone.
    bool f_DownMouse();
    void f_DragMouse();
    void f_UpMouse();

    // A touch object that goes is forgotten if held.
    void f_Forget(const C_Touch* touch);

protected:
    void OnCreate() override;
    void OnRemove() override;
    void Update() override;
    // Going to the background ends the hold: the finger's release never comes.
    void OnPause(bool paused) override;

private:
    bool f_DownAt(eng::Vec2 screen);
    void f_DragAt(eng::Vec2 screen);
    void f_UpHeld();
    std::optional<eng::Vec3> f_ToWorld(eng::Vec2 screen);

    std::unordered_set<const eng::BoxCollider*> m_reportedNoTouch;
    bool m_reportedNoCamera = false;
};

}  // namespace game
