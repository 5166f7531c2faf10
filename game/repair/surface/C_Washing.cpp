#include "game/repair/surface/C_Washing.h"

#include "game/repair/RepairSceneCheck.h"

namespace game {

namespace {
constexpr int kWaterSound = 22;
}

void C_Washing::OnCreate() {
    A_HoverInstrument::OnCreate();
    CheckRepairPart(mg_water, *this, "C_Washing.mg_water", "no water is seen");
}

void C_Washing::f_Water(bool _activ) {
    if (mg_water) mg_water->SetActive(_activ);
}

void C_Washing::f_Init() {
    A_HoverInstrument::f_Init();
    f_Water(false);
}

void C_Washing::f_Down(eng::Vec2 _clik) {
    // Looped first, so the take sound goes to the second channel.
    f_WorkSound(true, kWaterSound);
    A_HoverInstrument::f_Down(_clik);
    f_Water(true);
}

void C_Washing::f_Drag(eng::Vec2 _pos) {
    A_HoverInstrument::f_Drag(_pos);
    // Asked every frame it runs, so it starts once the channel is free.
    f_WorkSound(true, kWaterSound);
}

void C_Washing::f_Up() {
    A_HoverInstrument::f_Up();
    f_WorkSound(false, kWaterSound);
    f_Water(false);
}

}  // namespace game
