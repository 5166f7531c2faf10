/*
 * Plays the entry of the level seen from below, with the car's drive and the lift's arms added to
 * the usual tool bar. f_ActivLevel sets the starting pose and f_StartRepair then starts
 * IEActivLevel. m_start chooses between the long entry and the short one, which only brings the
 * bar in when a tool is finished or put back.
 */
#include "game/repair/levels/C_MG_Bottom.h"

#include "engine/core/Engine.h"
#include "game/core/C_Sound.h"
#include "game/core/C_Variable.h"
#include "game/core/IEStep.h"
#include "game/repair/toolbar/C_InstrumentController.h"

namespace game {

void C_MG_Bottom::f_Init() {
    m_start = true;
    A_Level::f_Init();
}

void C_MG_Bottom::f_SetCarX(float _x) {
    if (mt_car) mt_car->SetLocalPosition({_x, 0, mt_car->localPosition().z});
}

void C_MG_Bottom::f_SetRack(float _step) {
    // An arm without a curve (logged at load) stays down.
    for (size_t i = 0; i < mt_rack.size() && i < ac_racRotate.size(); ++i) {
        if (!mt_rack[i]) continue;
        float v = ac_racRotate[i].Evaluate(_step);
        // The turn is about z, with v the tangent of half the angle: 0 leaves the arm flat and 1
        // turns it by 90 degrees.
        mt_rack[i]->SetLocalRotation(eng::Quat::Normalized(0, 0, v, 1));
    }
}

A_Level* C_MG_Bottom::f_ActivLevel() {
    for (eng::Transform* arm : mt_rack) {
        if (arm) arm->SetLocalRotation({});
    }
    f_SetCarX(kDriveFrom);
    return f_StartRepair();
}

eng::Sequence C_MG_Bottom::IEActivLevel() {
    f_CloseGate();
    C_InstrumentController* tools = C_InstrumentController::mc_this;
    if (!m_start) {
        if (tools) {
            eng::SequenceHandle bar = tools->f_StartActivButton();
            co_await bar;
        }
        f_OpenLevel();
        co_return;
    }
    C_Sound* sound = C_Sound::mc_this;
    if (sound) sound->f_OtherLoop(C_Sound::kOtherRoadMuveMedium);
    // The buttons pop in while the car drives in.
    if (tools) tools->f_StartActivButton();
    eng::Curve drive = C_Variable::f_GetCurve(kDriveFrom, 0);
    // Both inner steps carry the name IEActivLevel, so stopping that name stops them together with
    // the entry.
    eng::SequenceHandle in = StartSequence(
        IEStep(0.8f, [this, drive](float t) { f_SetCarX(drive.Evaluate(t)); }), "IEActivLevel");
    co_await in;
    eng::SequenceHandle lift =
        StartSequence(IEStep(2, [this](float step) { f_SetRack(step); }), "IEActivLevel");
    co_await lift;
    if (sound) sound->f_OtherSound(C_Sound::kOtherRoadMuveMedium, false);
    // Cleared only after the lift is up, so an entry stopped earlier still counts as not yet
    // played.
    m_start = false;
    f_OpenLevel();
}

}  // namespace game
