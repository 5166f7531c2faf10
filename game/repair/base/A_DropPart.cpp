/*
 * Casts from the part's own position to find where it was let go, and runs the flight home as a
 * sequence.
 */
#include "game/repair/base/A_DropPart.h"

#include "engine/core/GameObject.h"
#include "game/repair/base/ToolMotion.h"

namespace game {

eng::BoxCollider* A_DropPart::f_DropBox() {
    eng::BoxCollider* box = WorkRay::f_Cast(transform().position(), mt_trans);
    return box && box->gameObject().CompareTag("Problem") ? box : nullptr;
}

void A_DropPart::f_FlyHome() {
    StartSequence(IEReturn(), "IEReturn");
}

eng::Sequence A_DropPart::IEReturn() {
    const eng::Vec3 home = f_Home();
    eng::SequenceHandle fly =
        f_AnimOffCollider(*this, "IEReturn", 3, f_MuveLocalStep(mt_trans, home.xy()));
    co_await fly;
    // The flight moves x and y only; this sets z and the exact end point.
    mt_trans->SetLocalPosition(home);
    f_AtHome();
    f_OffOnCollider(true);
}

}  // namespace game
