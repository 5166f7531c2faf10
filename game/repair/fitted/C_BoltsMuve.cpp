/*
 * Carries one bolt from the tool to its hole. Picking it up opens the hole through f_ActivTarget,
 * and letting go either hands over to the hole's f_Work, which also does the counting, or closes
 * the hole and flies the bolt home. Once m_used is set the bolt stays hidden, and f_Activ passes
 * it over until f_Init.
 */
#include "game/repair/fitted/C_BoltsMuve.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/C_Sound.h"
#include "game/core/C_Variable.h"
#include "game/repair/RepairSceneCheck.h"
#include "game/repair/base/C_Instrument.h"
#include "game/repair/fitted/C_BoltsTarget.h"

namespace game {

void C_BoltsMuve::OnCreate() {
    A_FittedPart::OnCreate();
    CheckRepairPart(c_target, *this, "C_BoltsMuve.c_target", "it has no hole and is skipped");
}

void C_BoltsMuve::f_Init() {
    f_StopMotion();
    m_used = false;
    gameObject().SetActive(false);
}

void C_BoltsMuve::f_Activ() {
    if (m_used) return;
    // Drawn by each bolt for itself, so they don't all pop in at the same moment.
    const float delay = engine().random().Range(kDelayMin, kDelayMax);
    f_PopIn(C_Variable::f_GetCurve(0, m_scale + kBounce, m_scale, 0.7f), C_Sound::kOtherTakeItems,
            delay);
}

void C_BoltsMuve::f_Diactiv() {
    if (gameObject().activeSelf()) f_TakeBack(kMoveSpeed);
}

void C_BoltsMuve::f_Down(eng::Vec2 /*_clik*/) {
    if (c_target) c_target->f_ActivTarget(true);
    C_Instrument::f_TakeSound();
}

void C_BoltsMuve::f_Drag(eng::Vec2 _pos) {
    f_Hold(_pos, kAbove, kHeldZ);
}

void C_BoltsMuve::f_Up() {
    // Only its own hole's box is on while it is held.
    C_BoltsTarget* hole = f_DropOn<C_BoltsTarget>(transform().position());
    // The null test matters: a bolt without a hole, dropped on nothing, would otherwise compare
    // equal. The hole isn't closed here because its f_Work does that.
    if (hole && hole == c_target) {
        f_StopMotion();
        m_used = true;
        gameObject().SetActive(false);
        hole->f_Work();
        return;
    }
    if (c_target) c_target->f_ActivTarget(false);
    f_Return(m_scale, true);
}

}  // namespace game
