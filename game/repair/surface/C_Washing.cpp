#include "game/repair/surface/C_Washing.h"

#include "game/core/C_Sound.h"
#include "game/repair/RepairSceneCheck.h"

namespace game {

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
    f_WorkSound(true, C_Sound::kOtherWater);
    A_HoverInstrument::f_Down(_clik);
    f_Water(true);
}

void C_Washing::f_Drag(eng::Vec2 _pos) {
    A_HoverInstrument::f_Drag(_pos);
    // Asked every frame it runs, so it starts once the channel is free.
    f_WorkSound(true, C_Sound::kOtherWater);
}

void C_Washing::f_Up() {
    A_HoverInstrument::f_Up();
    f_WorkSound(false, C_Sound::kOtherWater);
    f_Water(false);
}

}  // namespace game
