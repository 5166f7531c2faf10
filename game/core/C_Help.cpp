#include "game/core/C_Help.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/C_Variable.h"
#include "game/core/IEStep.h"

namespace game {

void C_Help::OnCreate() {
    if (!mt_trans) mt_trans = &transform();
}

void C_Help::OnRemove() {
    if (mc_this == this) mc_this = nullptr;
}

void C_Help::f_Init() {
    if (!mc_this) mc_this = this;
    ac_helpMuve = C_Variable::f_GetCurve(0, 0.15f, 0, 0.5f);
    StopSequences("IEHelp");
    if (mt_arrow) mt_arrow->gameObject().SetActive(false);
    mp_emission = mp_particle ? &mp_particle->emission : nullptr;
    mp_shape = mp_particle ? &mp_particle->shape : nullptr;
    f_SetDiactiv();
}

void C_Help::f_SetHelp(eng::Vec2 _pos, float _radius) {
    mt_trans->SetPosition({_pos.x, _pos.y, mt_trans->position().z});
    if (mp_shape) mp_shape->radius = _radius;
    if (mp_emission) mp_emission->enabled = true;
    // One bob at a time: a second target moves the arrow, it does not pile up bobs.
    StopSequences("IEHelp");
    if (mt_arrow) {
        mt_arrow->SetLocalPosition({0, 0, 0});
        mt_arrow->gameObject().SetActive(true);
    }
    StartSequence(IEHelp(), "IEHelp");
}

void C_Help::f_SetDiactiv() {
    StopSequences("IEHelp");
    if (mp_emission) mp_emission->enabled = false;
    mt_trans->SetPosition({0, -2, mt_trans->position().z});
    if (mt_arrow) mt_arrow->gameObject().SetActive(false);
}

eng::Sequence C_Help::IEHelp() {
    for (;;) {
        // Same name as the loop, so that stopping the bob stops the step too.
        eng::SequenceHandle bob =
            StartSequence(IEStep(1,
                                 [this](float step) {
                                     if (!mt_arrow) return;
                                     mt_arrow->SetLocalPosition({0, ac_helpMuve.Evaluate(step), 0});
                                 }),
                          "IEHelp");
        if (!bob) co_return;  // refused: never spin without a wait
        co_await bob;
    }
}

}  // namespace game
