/*
 * Opens, closes and scrolls one strip of choices, and passes a pressed choice to the object that
 * uses it: the car controller for rims, the brush for paint, the level for ornaments. f_Activ
 * applies the current choice again and starts IEActiv, which grows the background and the mask
 * together before the buttons appear in turn. f_Muve picks a scroll stop and IEMuve slides the
 * content to it. The selected value is read from those other objects when the panel opens; what is
 * kept here is the scroll stop and the marker's place.
 */
#include "game/decor/C_Panel.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "game/cars/C_CarController.h"
#include "game/core/C_Sound.h"
#include "game/core/C_Variable.h"
#include "game/core/IEStep.h"
#include "game/core/WithThis.h"
#include "game/decor/C_ArrowPanel.h"
#include "game/decor/C_ButtonPanel.h"
#include "game/decor/C_Draw.h"
#include "game/decor/C_MG_Decor.h"

#include <algorithm>

namespace game {

namespace {
constexpr float kMaskClosed = 0.3f;
constexpr float kMuveStart = 0.3f;
}  // namespace

void C_Panel::Fields(eng::FieldSet<C_Panel>& f) {
    f.Add("e_enum", &C_Panel::e_enum)
        .Add("c_arrowPanel", &C_Panel::c_arrowPanel)
        .Add("c_buttonPanel", &C_Panel::c_buttonPanel)
        .Add("mt_muve", &C_Panel::mt_muve)
        .Add("mt_choise", &C_Panel::mt_choise)
        .Add("ms_panel", &C_Panel::ms_panel)
        .Add("m_sizePanel", &C_Panel::m_sizePanel)
        .Add("mt_maska", &C_Panel::mt_maska)
        .Add("m_scrollPos", &C_Panel::m_scrollPos)
        .Add("m_choisePos", &C_Panel::m_choisePos);
}

void C_Panel::f_SetOpen(float _height, float _mask) {
    if (ms_panel) ms_panel->size = {ms_panel->size.x, _height};
    if (mt_maska) mt_maska->SetLocalScale({1, _mask, 1});
}

void C_Panel::f_Init() {
    gameObject().SetActive(false);
    m_idScrollPos = 0;
    // f_Muve takes its heights from m_scrollPos while this start height is a constant, so the two
    // match only as long as the first stop is 0.3 as well.
    if (mt_muve) mt_muve->SetLocalPosition({0, kMuveStart, 0});
    for (C_ArrowPanel* arrow : c_arrowPanel) {
        if (arrow) arrow->f_Init();
    }
    for (C_ButtonPanel* button : c_buttonPanel) {
        if (button) button->f_Init();
    }
    f_SetOpen(m_sizePanel.x, kMaskClosed);
}

void C_Panel::f_Activ(bool _activ) {
    // A hidden panel ignores a close, so the level can close its whole list without a sound or an
    // animation from those that are not open.
    if (!gameObject().activeSelf() && !_activ) return;
    StopSequences("IEActiv");
    gameObject().SetActive(true);
    // The panel opens on the choice in force.
    switch (e_enum) {
        case E_Decor::disk:
            // The rims are not chosen again; only the marker finds them.
            if (C_CarController::mc_this) f_SetChoise(C_CarController::mc_this->m_idDisk);
            break;
        case E_Decor::paint:
            if (C_Draw::mc_this) f_ClikButton(C_Draw::mc_this->m_idColor);
            break;
        case E_Decor::decor:
            if (C_MG_Decor::mc_this) f_ClikButton(C_MG_Decor::mc_this->m_idTextures);
            break;
    }
    StartSequence(IEActiv(_activ), "IEActiv");
}

eng::Sequence C_Panel::IEActiv(bool _activ) {
    for (C_ArrowPanel* arrow : c_arrowPanel) {
        if (arrow) arrow->f_Activ(_activ);
    }
    WithThis<C_Sound>([&](C_Sound& sound) { sound.f_OtherSound(C_Sound::kOtherShopActiv, true); });
    // With the default m_sizePanel the height runs from 0.5 to 1.5 on opening and back on closing,
    // starting from that fixed end and not from the present height.
    eng::Curve height = _activ ? C_Variable::f_GetCurve(m_sizePanel.x, m_sizePanel.y)
                               : C_Variable::f_GetCurve(m_sizePanel.y, m_sizePanel.x);
    eng::Curve mask =
        _activ ? C_Variable::f_GetCurve(kMaskClosed, 1) : C_Variable::f_GetCurve(1, kMaskClosed);
    // The growth runs as a second sequence under the same name, so the StopSequences call in
    // f_Activ ends it together with the one that waits for it here.
    eng::SequenceHandle open = StartSequence(
        IEStep(3, [this, height,
                   mask](float step) { f_SetOpen(height.Evaluate(step), mask.Evaluate(step)); }),
        "IEActiv");
    co_await open;
    if (_activ) {
        for (C_ButtonPanel* button : c_buttonPanel) {
            if (!button) continue;
            button->f_Activ();
            co_await eng::WaitSeconds{0.1f};
        }
        co_return;
    }
    for (C_ButtonPanel* button : c_buttonPanel) {
        if (button) button->f_Init();
    }
    // Hidden last, so that the shrinking is seen; until then activeSelf stays true and f_Activ
    // still acts on a close.
    gameObject().SetActive(false);
}

void C_Panel::f_Muve(int _direction) {
    // No stops: nothing to scroll to (the scene check names the panel).
    if (m_scrollPos.empty() || !mt_muve) return;
    StopSequences("IEMuve");
    const long long last = static_cast<long long>(m_scrollPos.size()) - 1;
    // Added as long long, so a large _direction cannot overflow an int before the clamp. With four
    // stops and the strip at stop 2, a _direction of 3 gives 5, which is clamped to 3.
    m_idScrollPos =
        static_cast<int>(std::clamp(static_cast<long long>(m_idScrollPos) + _direction, 0LL, last));
    // Starts from where the content is now, so a press during a scroll carries on from there
    // without a jump.
    ac_muve = C_Variable::f_GetCurve(mt_muve->localPosition().y,
                                     m_scrollPos[static_cast<size_t>(m_idScrollPos)]);
    StartSequence(IEMuve(), "IEMuve");
}

eng::Sequence C_Panel::IEMuve() {
    eng::Curve curve = ac_muve;
    eng::SequenceHandle muve =
        StartSequence(IEStep(3,
                             [this, curve](float step) {
                                 eng::Vec3 p = mt_muve->localPosition();
                                 mt_muve->SetLocalPosition({p.x, curve.Evaluate(step), p.z});
                             }),
                      "IEMuve");
    co_await muve;
}

void C_Panel::f_ClikButton(int _idButton) {
    switch (e_enum) {
        case E_Decor::disk:
            if (C_CarController* cars = C_CarController::mc_this) {
                cars->f_ChoiseDisk(_idButton);
                if (cars->c_usedCar) cars->c_usedCar->f_SetAnimation(E_Animation::Happy);
            }
            break;
        case E_Decor::paint:
            WithThis<C_Draw>([&](C_Draw& draw) { draw.f_ChangeColor(_idButton); });
            break;
        case E_Decor::decor:
            WithThis<C_MG_Decor>([&](C_MG_Decor& decor) { decor.f_SetTextures(_idButton); });
            break;
    }
    f_SetChoise(_idButton);
}

void C_Panel::f_SetChoise(int _idButton) {
    if (!mt_choise) return;
    // Searched by m_id and not by position: the list is in scroll order, which the ids need not
    // follow.
    auto it =
        std::find_if(c_buttonPanel.begin(), c_buttonPanel.end(),
                     [_idButton](const C_ButtonPanel* b) { return b && b->m_id == _idButton; });
    if (it == c_buttonPanel.end()) {
        // No button offers that choice: better no marker than a wrong one.
        mt_choise->gameObject().SetActive(false);
        return;
    }
    // As a child of the button the marker moves with it. The parent is set first because
    // m_choisePos is relative to it.
    mt_choise->SetParent((*it)->mt_trans, false);
    mt_choise->SetLocalPosition(m_choisePos);
    mt_choise->gameObject().SetActive(true);
}

bool C_Panel::f_InWindow(eng::Vec2 _world) const {
    const eng::SpriteMask* mask =
        mt_maska ? mt_maska->gameObject().GetComponent<eng::SpriteMask>() : nullptr;
    return !mask || mask->worldRect().Contains(_world);
}

}  // namespace game
