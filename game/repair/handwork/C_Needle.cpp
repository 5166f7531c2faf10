/*
 * Turns a drag over a tear into stitching. A press tilts the needle's parent; each drag then calls
 * f_Ray, which passes the frame to the tear's f_Work, and only a true answer moves the wiggle on.
 * Letting go stops the sound, sets both parts upright and restarts the wiggle.
 */
#include "game/repair/handwork/C_Needle.h"

#include "engine/core/Engine.h"
#include "game/core/C_Sound.h"
#include "game/core/C_Variable.h"
#include "game/repair/RepairSceneCheck.h"
#include "game/repair/base/ToolMotion.h"
#include "game/repair/handwork/C_NeedleProblem.h"

namespace game {

namespace {
constexpr float kSewTilt = 0.5f;      // about 53 degrees
constexpr float kWiggleSpeed = 0.8f;  // a wiggle every 1.25 s
}  // namespace

void C_Needle::OnCreate() {
    C_Instrument::OnCreate();
    CheckRepairPart(mt_needleParent, *this, "C_Needle.mt_needleParent", "it does not tilt");
    CheckRepairPart(mt_needle, *this, "C_Needle.mt_needle", "it does not wiggle");
}

void C_Needle::f_Upright() {
    // The parent is turned first: if the needle hangs under it, a later turn of the parent would
    // tip the needle again.
    if (mt_needleParent) mt_needleParent->SetRotation(eng::Quat::Identity());
    if (mt_needle) mt_needle->SetRotation(eng::Quat::Identity());
}

C_Instrument* C_Needle::f_Activ(int _idInstrument) {
    // f_Drag evaluates this curve, so the needle has to be activated before it is dragged.
    ac_work = C_Variable::f_GetCurve(0, 0.1f, 0, 0.5f);
    if (mt_needleParent) mt_needleParent->SetRotation(eng::Quat::Identity());
    return C_Instrument::f_Activ(_idInstrument);
}

void C_Needle::f_Down(eng::Vec2 _clik) {
    C_Instrument::f_Down(_clik);
    if (mt_needleParent) mt_needleParent->SetRotation(f_Turn(kSewTilt));
}

void C_Needle::f_Drag(eng::Vec2 _pos) {
    C_Instrument::f_Drag(_pos);
    if (!f_Ray()) return;
    m_time += kWiggleSpeed * eng::Time::deltaTime();
    // The excess is dropped: 1.02 becomes 0, not 0.02.
    if (m_time > 1) m_time = 0;
    if (mt_needle) mt_needle->SetLocalRotation(f_Turn(ac_work.Evaluate(m_time)));
}

bool C_Needle::f_Ray() {
    C_NeedleProblem* tear = f_RayProblem<C_NeedleProblem>();
    if (!tear) {
        f_WorkSound(false, C_Sound::kOtherNeedle);
        return false;
    }
    f_WorkSound(true, C_Sound::kOtherNeedle);
    f_Help(false);
    // The frame that mends the tear answers false, so the needle does not wiggle in it, though the
    // sound was just turned on.
    return tear->f_Work();
}

void C_Needle::f_Up() {
    C_Instrument::f_Up();
    f_WorkSound(false, C_Sound::kOtherNeedle);
    f_Upright();
    m_time = 0;
}

}  // namespace game
