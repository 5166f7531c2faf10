/*
 * Shows one light fitting whole or broken and passes its tap to C_Fixtures. Look and touch are set
 * apart: f_Init picks the picture and sparks and shuts the collider, f_ActivProblem changes just
 * the collider. To get a broken fitting that can be tapped, call f_Init(true) first and
 * f_ActivProblem(true) after it.
 */
#include "game/repair/electrics/C_FixturesProblem.h"

#include "engine/core/GameObject.h"
#include "game/repair/RepairSceneCheck.h"
#include "game/repair/electrics/C_Fixtures.h"

namespace game {

void C_FixturesProblem::Fields(eng::FieldSet<C_FixturesProblem>& f) {
    C_Touch::Fields(f);
    f.Add("c_fixtures", &C_FixturesProblem::c_fixtures)
        .Add("mg_particle", &C_FixturesProblem::mg_particle)
        .Add("ms_spriteRender", &C_FixturesProblem::ms_spriteRender)
        .Add("ms_sprite", &C_FixturesProblem::ms_sprite);
}

void C_FixturesProblem::OnCreate() {
    C_Touch::OnCreate();
    CheckRepairPart(c_fixtures, *this, "C_FixturesProblem.c_fixtures",
                    "a tap on the fitting opens nothing");
    CheckRepairPart(ms_spriteRender && ms_sprite[0] && ms_sprite[1], *this,
                    "C_FixturesProblem.ms_spriteRender/ms_sprite",
                    "the fitting is not seen whole and broken");
    CheckRepairPart(mc_collider && gameObject().CompareTag("Input"), *this,
                    "C_FixturesProblem.mc_collider",
                    "the fitting cannot be tapped (a box tagged 'Input' is needed)");
}

void C_FixturesProblem::f_Init(bool _activ) {
    f_OffOnCollider(false);
    // The flag picks the picture: true gives entry 1, broken, and false gives entry 0, whole.
    if (ms_spriteRender) ms_spriteRender->sprite = ms_sprite[_activ ? 1 : 0];
    if (mg_particle) mg_particle->SetActive(_activ);
}

void C_FixturesProblem::f_ActivProblem(bool _activ) {
    f_OffOnCollider(_activ);
}

void C_FixturesProblem::f_Down(eng::Vec2 /*_clik*/) {
    // Closed before the fade starts, so a second tap on the fitting cannot start the close-up
    // twice.
    f_OffOnCollider(false);
    if (c_fixtures) c_fixtures->f_StartWork();
}

}  // namespace game
