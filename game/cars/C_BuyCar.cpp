/*
 * Shows and hides the price panel and plays its answers to a purchase. f_Activ fills and shows
 * what f_Init hid; f_Buy or f_Refuse then starts sequences on it. After a true f_Buy the caller
 * leaves C_UI's m_clik alone, because IEBuy sets it when the sparkle is over.
 */
#include "game/cars/C_BuyCar.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/text/TextMesh.h"
#include "game/core/C_Button.h"
#include "game/core/C_Sound.h"
#include "game/core/C_UI.h"
#include "game/core/IERefuse.h"
#include "game/core/WithThis.h"

#include <string>

namespace game {

void C_BuyCar::Fields(eng::FieldSet<C_BuyCar>& f) {
    f.Add("c_button", &C_BuyCar::c_button)
        .Add("mg_particle", &C_BuyCar::mg_particle)
        .Add("mg_zamok", &C_BuyCar::mg_zamok)
        .Add("mt_text", &C_BuyCar::mt_text);
}

void C_BuyCar::f_Init() {
    if (c_button) c_button->f_Init();
    if (mg_particle) mg_particle->SetActive(false);
    gameObject().SetActive(false);
}

void C_BuyCar::f_Activ(int _price) {
    f_SetText(_price);
    if (mg_zamok) mg_zamok->SetActive(true);
    gameObject().SetActive(true);
    if (c_button) c_button->f_Activ(true);
}

void C_BuyCar::f_SetText(int _price) {
    if (!mt_text) return;
    mt_text->text = std::to_string(_price);
    // Longer prices get smaller type: 950 is drawn at 60, 2500 at 50 and 12000 at 40.
    mt_text->fontSize = _price >= 10000 ? 40 : _price >= 1000 ? 50 : 60;
}

bool C_BuyCar::f_Buy() {
    if (!gameObject().activeInHierarchy()) return false;
    StartSequence(IEBuy(), "IEBuy");
    return true;
}

void C_BuyCar::f_Refuse() {
    // Degrees the lock rocks by.
    constexpr float kLockDegrees = 15;
    // While the price still flashes, another refusal is dropped, so sounds and rocking do not pile
    // up.
    if (!gameObject().activeInHierarchy() || m_refuse.IsRunning()) return;
    WithThis<C_Sound>([&](C_Sound& sound) { sound.f_Clik(C_Sound::kClikRefuse); });
    m_refuse = StartSequence(IEFlash(mt_text), "IERefuse");
    if (mg_zamok && mg_zamok->activeSelf()) {
        StartSequence(IEWiggle(&mg_zamok->transform(), kLockDegrees), "IERefuse");
    }
}

eng::Sequence C_BuyCar::IEBuy() {
    // The flash and the rocking share this name, so one call ends both before the lock is hidden.
    StopSequences("IERefuse");
    if (mg_zamok) mg_zamok->SetActive(false);
    if (mg_particle) mg_particle->SetActive(true);
    if (c_button) c_button->f_Activ(false);
    co_await eng::WaitSeconds{1};
    WithThis<C_UI>([&](C_UI& ui) { ui.m_clik = true; });
    gameObject().SetActive(false);
}

}  // namespace game
