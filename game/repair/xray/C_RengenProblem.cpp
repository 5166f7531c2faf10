#include "game/repair/xray/C_RengenProblem.h"

#include "engine/core/GameObject.h"
#include "game/repair/RepairSceneCheck.h"
#include "game/repair/base/ToolMotion.h"

namespace game {

namespace {
constexpr float kPulseSpeed = 2;  // up and down once a second
}

void C_RengenProblem::OnCreate() {
    C_Problem::OnCreate();
    CheckRepairPart(mt_trans, *this, "C_RengenProblem.mt_trans", "the marker does not pulse");
}

void C_RengenProblem::f_ActivProblem(bool _activ) {
    // One pulse at a time: shown again while shown, it starts over.
    StopSequences("IEWork");
    if (!_activ) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    eng::Transform* marker = mt_trans;
    StartSequence(IEPulse(kPulseSpeed,
                          [marker](float s) {
                              if (marker) marker->SetLocalScale({s, s, 1});
                          }),
                  "IEWork");
}

}  // namespace game
