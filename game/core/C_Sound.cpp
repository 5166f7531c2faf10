#include "game/core/C_Sound.h"

#include "service/core/ZeloCenter.h"

namespace game {

void C_Sound::f_Init() {
    if (!mc_this) mc_this = this;
    UpdateChange();
}

void C_Sound::OnRemove() {
    if (mc_this != this) return;
    mc_this = nullptr;
    m_isMusic = true;
    m_isSound = true;
}

void C_Sound::UpdateChange() {
    service::IZeloCenter* center = service::ZeloCenter::_this();
    if (!center) return;
    m_isMusic = center->GetMusic();
    m_isSound = center->GetSound();
}

void C_Sound::f_BG(int _idBg) {
    if (!m_isMusic) return;
    m_musicId = _idBg;
}

void C_Sound::f_Clik(E_Button _enum) {
    f_Clik(f_GetIDClik(_enum));
}

void C_Sound::f_Clik(int /*_idClik*/) {}

void C_Sound::f_OtherSound(int /*_idClip*/, bool /*_play*/) {}

void C_Sound::f_OtherLoop(int /*_idClip*/) {}

void C_Sound::f_StopAllSound() {}

int C_Sound::f_GetIDClik(E_Button _enum) {
    switch (_enum) {
        case E_Button::quit:
            return 5;
        case E_Button::rate:
            return 6;
        case E_Button::arrowChoiseLeft:
        case E_Button::arrowChoiseRight:
            return 0;
        case E_Button::backMeny:
        case E_Button::backGarage:
        case E_Button::next:
        case E_Button::start:
        case E_Button::restart:
            return 8;
        case E_Button::diski:
        case E_Button::paint:
        case E_Button::decor:
            return 10;
        case E_Button::buyCar:
            return 2;
    }
    return 0;
}

}  // namespace game
