/*
 * Keeps one lamp's state and picture and reports each tap to the scanner as a change of one. The
 * scanner has f_Init draw the state, then reads it through f_GetWork to start its count; after
 * that f_SetButton keeps the count in step by sending +1 or -1 with each switch.
 */
#include "game/repair/xray/C_LampRengen.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/C_Help.h"
#include "game/core/C_Particle.h"
#include "game/core/WithThis.h"
#include "game/repair/RepairSceneCheck.h"
#include "game/repair/xray/C_Rengen.h"

namespace game {

void C_LampRengen::Fields(eng::FieldSet<C_LampRengen>& f) {
    C_Touch::Fields(f);
    f.Add("c_rengen", &C_LampRengen::c_rengen)
        .Add("ms_spriteRender", &C_LampRengen::ms_spriteRender)
        .Add("ms_sprite", &C_LampRengen::ms_sprite)
        .Add("ms_whire", &C_LampRengen::ms_whire)
        .Add("mc_color", &C_LampRengen::mc_color);
}

namespace {
constexpr int kOffOdds = 4;  // one draw in this many starts lit
constexpr float kHelpRadius = 0.1f;
}  // namespace

void C_LampRengen::OnCreate() {
    C_Touch::OnCreate();
    CheckRepairPart(c_rengen, *this, "C_LampRengen.c_rengen",
                    "switching the lamp counts for no scanner");
    CheckRepairPart(ms_spriteRender && ms_sprite[0] && ms_sprite[1], *this,
                    "C_LampRengen.ms_spriteRender/ms_sprite", "the lamp is not seen off and on");
}

// Tells the scanner nothing, so a lamp can be drawn anew without moving the count.
void C_LampRengen::f_SetOn(bool _on) {
    m_on = _on;
    if (ms_spriteRender) ms_spriteRender->sprite = ms_sprite[_on ? 1 : 0];
    for (eng::SpriteRenderer* wire : ms_whire) {
        if (wire) wire->color = mc_color[_on ? 1 : 0];
    }
}

void C_LampRengen::f_Init() {
    // The draw gives 0 to 3 and only 0 lights the lamp, one chance in four.
    f_SetOn(engine().random().Range(0, kOffOdds) == 0);
}

void C_LampRengen::f_Down(eng::Vec2 /*_clik*/) {
    WithThis<C_Help>([&](C_Help& help) { help.f_SetDiactiv(); });
    f_SetButton();
}

void C_LampRengen::f_SetButton() {
    if (m_on) {
        f_SetOn(false);
        if (c_rengen) c_rengen->f_SetProblem(-1);
        return;
    }
    WithThis<C_Particle>(
        [&](C_Particle& particle) { particle.f_SetParticle(transform().position().xy()); });
    f_SetOn(true);
    if (c_rengen) c_rengen->f_SetProblem(1);
}

int C_LampRengen::f_GetWork() {
    if (m_on) return 1;
    // Asking has a side effect: each unlit lamp claims the help hand in turn, so the last one
    // asked keeps it.
    WithThis<C_Help>(
        [&](C_Help& help) { help.f_SetHelp(transform().position().xy(), kHelpRadius); });
    return 0;
}

}  // namespace game
