/*
 * Drifts the car's height and the hood's scale along two curves that share m_time. Update advances
 * it, and once it passes 1 f_Reloaded draws the next pair.
 */
#include "game/repair/levels/C_LiftCar.h"

#include "engine/core/Engine.h"
#include "game/core/C_Variable.h"

namespace game {

void C_LiftCar::f_Reloaded() {
    eng::Random& random = engine().random();
    // The new curves begin at the present values, so neither part jumps when m_time returns to 0.
    float y = mt_car ? mt_car->localPosition().y : 0;
    float s = mt_capot ? mt_capot->localScale().x : 1;
    ac_muveCar = C_Variable::f_GetCurve(y, random.Range(-0.02f, 0.25f));
    ac_scaleCapot = C_Variable::f_GetCurve(s, random.Range(0.9f, 1.1f));
    m_time = 0;
}

void C_LiftCar::Update() {
    m_time += 0.1f * eng::Time::deltaTime();
    if (m_time > 1) f_Reloaded();
    if (mt_capot) {
        float s = ac_scaleCapot.Evaluate(m_time);
        mt_capot->SetLocalScale({s, s, 1});
    }
    if (mt_car) {
        eng::Vec3 p = mt_car->localPosition();
        mt_car->SetLocalPosition({p.x, ac_muveCar.Evaluate(m_time), p.z});
    }
}

}  // namespace game
