#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Sequence.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/repair/base/C_Instrument.h"
#include "game/repair/steering/C_SteeringWheelProblem.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class GameObject;
}

namespace game {

// The salon's steering wheel, a tool in two stages. The child carries the
// interior's wheel to its dashboard place, where a ghost of it blinks;
// dropped on the place it glides in by itself. The tool comes back as the
// ignition key: held over the dashboard it pops up the instrument panel,
// turns, and the needle moves until the car is fixed.
class C_SteeringWheel : public C_Instrument {
public:
    eng::SpriteRenderer* ms_spriteRenderer = nullptr;     // the wheel carried
    std::vector<std::shared_ptr<eng::Sprite>> ms_sprite;  // one per salon interior
    std::vector<C_SteeringWheelProblem*> c_target;        // one place per salon interior
    eng::GameObject* mg_key = nullptr;                    // the key of the second stage
    eng::Transform* mt_keyWork = nullptr;                 // the part of the key that turns
    float m_step = 0;                                     // in the key's wiggle, 0 to 1
    eng::Curve ac_rotateKey;
    bool m_steerring = false;  // the wheel is mounted: the tool is the key

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        C_Instrument::Fields(f);
        f.Add("ms_spriteRenderer", &C_SteeringWheel::ms_spriteRenderer)
            .Add("ms_sprite", &C_SteeringWheel::ms_sprite)
            .Add("c_target", &C_SteeringWheel::c_target)
            .Add("mg_key", &C_SteeringWheel::mg_key)
            .Add("mt_keyWork", &C_SteeringWheel::mt_keyWork);
    }

    // The base reset (every place empty), the key's wiggle set.
    void f_Init() override;
    // Salon entry: the drawn interior's wheel sits in its place.
    void f_SetNotWork();
    // Unless the place is fixed, the wheel is off the dashboard again and in
    // the tool: it has to be mounted anew.
    void f_ActivProblem(bool _activ) override;
    // Comes out as the wheel.
    C_Instrument* f_Activ(int _idInstrument) override;
    // The base pick-up; the place shows the ghost (wheel) or the panel (key).
    void f_Down(eng::Vec2 _clik) override;
    // The key works while dragged; the wheel is looked for only when let go.
    void f_Drag(eng::Vec2 _pos) override;
    // The wheel over its place glides in; otherwise the base let-go.
    void f_Up() override;
    // Over the drawn place: help off and the place worked (the key turns
    // while it goes on); answers whether the working point is on the place.
    bool f_Ray() override;
    // A glide cut short by the bar stops with the tool.
    eng::Sequence IEDiactiv() override;

    // The drawn interior's place and wheel; null (logged once) when the
    // interior has none.
    C_SteeringWheelProblem* f_Target();
    std::shared_ptr<eng::Sprite> f_Sprite();

protected:
    void OnCreate() override;

private:
    // The wheel glides onto the place, is mounted, and the key pops in.
    eng::Sequence IEMuveTarget();
    void f_KeyRest();
    // The drawn interior's index into a list of _count, or -1, logged once
    // per list and interior in _reported.
    int f_IdSalon(const char* _what, size_t _count, std::string& _reported);

    std::string m_reportedTarget, m_reportedSprite;
};

}  // namespace game
