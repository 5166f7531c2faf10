#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/core/Sequence.h"
#include "game/core/C_Touch.h"
#include "game/repair/base/WorkRay.h"

#include <functional>
#include <string_view>

namespace game {

// A loose part of a fitted-parts tool (patch, suspension part, bolt, gear):
// laid out at its rest place, carried by the finger onto its place, where it
// is put in, or else flown back home. The animations every part shares.
class A_FittedPart : public C_Touch {
public:
    eng::Vec3 m_startPos;  // its local rest place, taken when it is created

    static constexpr float kMoveSpeed = 3;  // pop-ins and flights, 1/3 s
    static constexpr float kBounceSpeed = 4;
    static constexpr float kBounce = 0.2f;  // a bounce swells by this much

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        C_Touch::Fields(f);
    }

    // Every sequence of the part stopped.
    void f_StopMotion();

    static void f_OtherSound(int _clip);

protected:
    void OnCreate() override;

    // Held in front of the car: world (x, y + _above, _z).
    void f_Hold(eng::Vec2 _pos, float _above, float _z);
    // The place of kind T under _from: the nearest box, tagged "Problem".
    template <class T>
    T* f_DropOn(eng::Vec3 _from) {
        return m_ray.f_Problem<T>(_from, mt_trans, gameObject().Path());
    }
    // Shown at home: after _delay s, the scale follows _curve at 3/s with the
    // collider off, then the collider goes on. _sound (>= 0) plays as it starts.
    void f_PopIn(eng::Curve _curve, int _sound, float _delay = 0);
    // From its scale now to 0 at _speed, then hidden.
    void f_TakeBack(float _speed);
    // Back home from where it was let go (3/s), the scale following
    // _scaleStep meanwhile when set; then at home exactly and, with _bounce,
    // the take sound and a bounce _scale -> _scale + 0.2 -> _scale (1/4 s).
    // The collider is off until it is home; with _atHome, that runs at home
    // instead of the bounce and the collider stays off.
    void f_Return(float _scale, bool _bounce, std::function<void(float)> _scaleStep = {},
                  std::function<void()> _atHome = {});

private:
    eng::Sequence IEPop(eng::Curve _curve, int _sound, float _delay);
    eng::Sequence IEShrink(float _speed);
    eng::Sequence IEReturn(float _scale, bool _bounce, std::function<void(float)> _scaleStep,
                           std::function<void()> _atHome);

    WorkRay m_ray;
};

}  // namespace game
