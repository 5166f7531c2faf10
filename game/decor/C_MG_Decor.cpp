/*
 * Runs the decor level as timed sequences that trade the row of tool buttons for one tool's panel
 * and brush, and back. Entering the level or pressing back plays IEActivLevel, which closes the
 * panels and brings in the row; choosing a tool plays IEChoiseInstrument, which clears the row and
 * opens the panel stored at that tool's index. Both end by opening the input gate. m_idInstrument
 * carries the choice into the sequence, and m_idTextures outlives a visit so that the sticker
 * panel can apply it again.
 */
#include "game/decor/C_MG_Decor.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/cars/C_CarController.h"
#include "game/core/C_Sound.h"
#include "game/core/C_UI.h"
#include "game/core/WithThis.h"
#include "game/decor/C_Draw.h"
#include "game/decor/C_Panel.h"
#include "game/decor/DecorSceneCheck.h"
#include "game/decor/E_Decor.h"

namespace game {

void C_MG_Decor::OnRemove() {
    // Another instance may hold the pointer, since f_Init takes it only when it is free; removing
    // this one must not clear that.
    if (mc_this == this) mc_this = nullptr;
}

void C_MG_Decor::f_Init() {
    if (!mc_this) mc_this = this;
    if (!m_checked) {
        // Once, at start-up: the car catalogue is set up by now.
        m_checked = true;
        CheckDecorScene(*this);
    }
    if (c_draw) c_draw->f_Init();
    A_Level::f_Init();
    m_idInstrument = 0;
    for (C_Panel* panel : c_panel) {
        if (panel) panel->f_Init();
    }
}

void C_MG_Decor::f_Slot(bool _activ, int _idButton) {
    WithThis<C_UI>([&](C_UI& ui) { ui.f_ActivButton(_activ, _idButton); });
}

void C_MG_Decor::f_Gate(bool _open) {
    WithThis<C_UI>([&](C_UI& ui) { ui.m_clik = _open; });
}

void C_MG_Decor::f_ClosePanels() {
    for (C_Panel* panel : c_panel) {
        if (panel) panel->f_Activ(false);
    }
    if (c_draw) c_draw->f_Activ(false);
}

A_Level* C_MG_Decor::f_ActivLevel() {
    gameObject().SetActive(true);
    C_CarController* cars = C_CarController::mc_this;
    if (cars) cars->f_ActivCar(false);
    WithThis<C_Sound>(
        [&](C_Sound& sound) { sound.f_BG(C_Sound::f_GarageMusic(engine().random())); });
    if (c_draw) {
        C_Car* car = cars ? cars->c_usedCar : nullptr;
        c_draw->f_ActivDraw(car ? car->mt_trans : nullptr);
    }
    StartSequence(IEActivLevel(), "IEActivLevel");
    return this;
}

eng::Sequence C_MG_Decor::IEActivLevel() {
    f_Slot(false, C_UI::kSlotDecorBack);
    f_ClosePanels();
    co_await eng::WaitSeconds{1};
    f_Slot(true, C_UI::kSlotBackMeny);
    co_await eng::WaitSeconds{0.1f};
    for (int slot : C_UI::kSlotDecorRow) {
        f_Slot(true, slot);
        // No wait follows the last button, so the gate opens together with it: 1 + 0.1 + 3 x 0.1 =
        // 1.4 seconds after the start.
        if (slot != C_UI::kSlotDecorRow[3]) co_await eng::WaitSeconds{0.1f};
    }
    f_Gate(true);
    co_await eng::WaitFrame{};
}

void C_MG_Decor::f_ReturnInstrument(bool /*_done*/) {
    f_Slot(false, C_UI::kSlotBackGarage);
    // A row still coming in is cut off first, or two runs would show buttons and open the gate at
    // different times.
    StopSequences("IEActivLevel");
    StartSequence(IEActivLevel(), "IEActivLevel");
}

void C_MG_Decor::f_ChoiseInstrument(int _idInstrument) {
    if (_idInstrument < 0 || _idInstrument >= kDecorCount) {
        eng::Log::Error("C_MG_Decor: f_ChoiseInstrument: ERROR : no decor tool " +
                        std::to_string(_idInstrument));
        f_Gate(true);
        return;
    }
    if (!gameObject().activeInHierarchy()) {
        // Only the decor level shows its buttons; the child is never left
        // without input.
        eng::Log::Warning("C_MG_Decor: f_ChoiseInstrument: " + std::to_string(_idInstrument) +
                          ": the decor level is not shown; ignored");
        f_Gate(true);
        return;
    }
    // Set before the sequence starts, which reads it after its first waits.
    m_idInstrument = _idInstrument;
    if (c_draw) c_draw->f_DoneDraw(false);
    StopSequences("IEChoiseInstrument");
    StartSequence(IEChoiseInstrument(), "IEChoiseInstrument");
}

eng::Sequence C_MG_Decor::IEChoiseInstrument() {
    f_Gate(false);
    if (c_draw) c_draw->f_Activ(false);
    for (int slot : {C_UI::kSlotBackMeny, C_UI::kSlotDecorRow[0], C_UI::kSlotDecorRow[1]})
        f_Slot(false, slot);
    co_await eng::WaitSeconds{0.1f};
    f_Slot(false, C_UI::kSlotDecorRow[2]);
    co_await eng::WaitSeconds{0.1f};
    f_Slot(false, C_UI::kSlotDecorRow[3]);
    co_await eng::WaitSeconds{0.5f};
    const size_t id = static_cast<size_t>(m_idInstrument);
    // c_panel is filled from scene fields, so its length may differ from kDecorCount. A missing
    // panel is logged and the sequence goes on, so that the back button and the input still
    // return.
    if (id < c_panel.size() && c_panel[id]) {
        c_panel[id]->f_Activ(true);
    } else {
        eng::Log::Error("C_MG_Decor: IEChoiseInstrument: ERROR : no panel for tool " +
                        std::to_string(m_idInstrument));
    }
    co_await eng::WaitSeconds{0.5f};
    // C_Panel::f_Activ, called half a second earlier, has already passed the current colour or
    // ornament to the brush, so it comes in ready to use. Rims need no brush.
    if (m_idInstrument != static_cast<int>(E_Decor::disk) && c_draw) c_draw->f_Activ(true);
    f_Slot(true, C_UI::kSlotDecorBack);
    f_Gate(true);
}

eng::Sequence C_MG_Decor::IEDiactivLevel() {
    f_ClosePanels();
    for (int slot : {C_UI::kSlotBackMeny, C_UI::kSlotDecorRow[0], C_UI::kSlotBackGarage,
                     C_UI::kSlotDecorRow[1], C_UI::kSlotDecorRow[2], C_UI::kSlotDecorRow[3],
                     C_UI::kSlotDecorBack})
        f_Slot(false, slot);
    co_await eng::WaitSeconds{0.5f};
}

void C_MG_Decor::f_SetTextures(int _idTextures) {
    // A refused index leaves m_idTextures alone, so the next opening of the sticker panel applies
    // the last good one.
    if (_idTextures < 0 || _idTextures >= static_cast<int>(mt_decor.size()) ||
        !mt_decor[static_cast<size_t>(_idTextures)]) {
        eng::Log::Error("C_MG_Decor: f_SetTextures: ERROR : no ornament " +
                        std::to_string(_idTextures) + " (" + std::to_string(mt_decor.size()) +
                        " in mt_decor); the brush keeps what it had");
        return;
    }
    m_idTextures = _idTextures;
    if (c_draw) c_draw->f_SetDecor(mt_decor[static_cast<size_t>(_idTextures)]);
}

}  // namespace game
