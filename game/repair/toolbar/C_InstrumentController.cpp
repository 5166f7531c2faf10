/*
 * Runs one visit to a repair level: it draws up to four tools, offers their buttons, brings the
 * chosen tool in and puts it away again. f_StartGame must come first, because it fills the
 * per-slot lists that the other methods index. A press then goes through f_ChoiseInstrument into
 * IEActivInstrument, which hands the tool its slot number; the tool gives that number back to
 * f_DoneWorkInstrument when it is finished. IEActivButton brings the bar back with the slots that
 * are still open. C_UI's m_clik is the input gate that keeps presses out in between.
 */
#include "game/repair/toolbar/C_InstrumentController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/A_Level.h"
#include "game/core/C_GameMananger.h"
#include "game/core/C_UI.h"
#include "game/core/WithThis.h"
#include "game/repair/RepairSceneCheck.h"
#include "game/repair/base/C_Instrument.h"
#include "game/repair/base/E_Instrument.h"
#include "game/repair/toolbar/C_ButtonInstrumentController.h"

#include <algorithm>

namespace game {

namespace {}  // namespace

void C_InstrumentController::OnCreate() {
    CheckRepairScene(*this);
}

void C_InstrumentController::OnRemove() {
    if (mc_this == this) mc_this = nullptr;
}

void C_InstrumentController::f_Init() {
    // The first controller initialised registers itself, and a repeated f_Init leaves that
    // registration as it is.
    if (!mc_this) mc_this = this;
    // The controller outlives every level switch: a bar or a tool still on its
    // way must not arrive in the next level.
    StopAllSequences();
    c_usedInstrument = nullptr;
    f_InitInstrument();
}

void C_InstrumentController::f_InitInstrument() {
    for (const S_InstrumentGroup& group : s_instrumentGroup) {
        for (C_Instrument* tool : group.c_instrument) {
            if (tool) tool->f_Init();
        }
    }
}

// A level outside the array gives null, not an empty list. The pointer leads into
// s_instrumentGroup itself, so nothing is copied.
const std::vector<C_Instrument*>* C_InstrumentController::f_GetGroup(int _idLevel) const {
    if (_idLevel < 0 || _idLevel >= static_cast<int>(s_instrumentGroup.size())) return nullptr;
    return &s_instrumentGroup[static_cast<size_t>(_idLevel)].c_instrument;
}

void C_InstrumentController::f_StartGame(int _idLevel) {
    // Looked up before anything is cleared, so a bad level leaves the previous draw and its
    // finished slots intact.
    const std::vector<C_Instrument*>* group = f_GetGroup(_idLevel);
    if (!group) {
        eng::Log::Error("C_InstrumentController: f_StartGame: ERROR : no repair level " +
                        std::to_string(_idLevel) + "; the bar stays as it was");
        return;
    }
    c_usedInstrument = nullptr;
    m_idLevel = _idLevel;
    // l_usedId, l_usedInstrument and m_usedInstrument are read side by side by slot, so they have
    // to be reset and refilled together.
    l_allIdInstrument.clear();
    l_usedId.clear();
    l_usedInstrument.clear();
    m_usedInstrument.fill(false);
    for (int i = 0; i < static_cast<int>(group->size()); ++i) {
        // An empty entry (logged at load) is never drawn.
        if ((*group)[static_cast<size_t>(i)]) l_allIdInstrument.push_back(i);
    }
    eng::Random& random = engine().random();
    // Drawn without repeats, since each index taken is erased from the pool. From {0, 1, 2, 3, 4},
    // r = 2 gives tool 2 and leaves {0, 1, 3, 4}; r = 2 again gives tool 3. A group with fewer
    // than four tools empties the pool and ends the loop early.
    for (int k = 0; k < kSlotCount && !l_allIdInstrument.empty(); ++k) {
        int r = random.Range(0, static_cast<int>(l_allIdInstrument.size()));
        int id = l_allIdInstrument[static_cast<size_t>(r)];
        l_usedInstrument.push_back((*group)[static_cast<size_t>(id)]);
        l_usedId.push_back(id);
        l_allIdInstrument.erase(l_allIdInstrument.begin() + r);
    }
    if (C_ButtonInstrumentController* buttons = C_ButtonInstrumentController::mc_this) {
        buttons->f_SetButtonPos(l_usedId, _idLevel);
    } else {
        eng::Log::Error("C_InstrumentController: f_StartGame: ERROR : no tool-button controller");
    }
}

void C_InstrumentController::f_ActivButton(int _k, bool _activ) {
    if (C_ButtonInstrumentController* buttons = C_ButtonInstrumentController::mc_this) {
        // Translates a slot into the button's index in the level's group: with l_usedId {5, 2, 7,
        // 3}, slot 1 means button 2. _k is not checked, so callers must stay below f_SlotCount().
        buttons->f_ActivButton(m_idLevel, _activ, l_usedId[static_cast<size_t>(_k)]);
    }
}

eng::SequenceHandle C_InstrumentController::f_StartActivButton() {
    // One bar return at a time: two would show the same buttons twice over.
    StopSequences("IEActivButton");
    return StartSequence(IEActivButton(), "IEActivButton");
}

eng::Sequence C_InstrumentController::IEActivButton() {
    // Kept in a local because the field is cleared before the wait, while the tool is still needed
    // below.
    C_Instrument* tool = c_usedInstrument;
    // No longer out from here on: a report that comes while it goes away (a
    // part still flying, a close-up behind a fade) is ignored.
    c_usedInstrument = nullptr;
    if (tool && tool->gameObject().activeSelf()) {
        // Taken away in flight, a tool must not report from the bar's back.
        tool->StopSequences("IEActiv");
        tool->StopSequences("IEReturn");
        tool->StopSequences("IEDiactiv");
        eng::SequenceHandle away = tool->StartSequence(tool->IEDiactiv(), "IEDiactiv");
        // The bar holds back until the tool has finished leaving.
        co_await away;
    }
    // The faults of all unfinished tools are set in one pass, before the first button appears and
    // can be pressed.
    for (int k = 0; k < f_SlotCount(); ++k) {
        if (!m_usedInstrument[static_cast<size_t>(k)])
            l_usedInstrument[static_cast<size_t>(k)]->f_ActivProblem(true);
    }
    // Finished slots are skipped before the wait, so they leave no gap: with slots 0 and 2 done,
    // button 1 comes at once and button 3 follows 0.1 s later.
    for (int k = 0; k < f_SlotCount(); ++k) {
        if (m_usedInstrument[static_cast<size_t>(k)]) continue;
        f_ActivButton(k, true);
        co_await eng::WaitSeconds{0.1f};
    }
}

void C_InstrumentController::f_OpenGate() {
    WithThis<C_UI>([&](C_UI& ui) { ui.m_clik = true; });
}

void C_InstrumentController::f_ChoiseInstrument(int _idInstrument, E_Game _enum) {
    // The enum value counts through the tools of all levels, the lists only within one group. With
    // an offset of 10, value 13 becomes index 3.
    const int index = _idInstrument - f_GetInstrumentOffset(_enum);
    auto drawn = std::find(l_usedId.begin(), l_usedId.end(), index);
    // The end test comes first, because an index that was not drawn has no slot to look up.
    const bool done =
        drawn != l_usedId.end() && m_usedInstrument[static_cast<size_t>(drawn - l_usedId.begin())];
    // The first reason that applies is the one logged; null means the tool may come.
    const char* why = static_cast<int>(_enum) != m_idLevel ? "belongs to another level"
                      : drawn == l_usedId.end()            ? "was not drawn"
                      : done                               ? "is finished"
                      : c_usedInstrument                   ? "cannot come while another tool is out"
                                                           : nullptr;
    if (why) {
        // The press closed the input gate: open it again, or the child is stuck.
        eng::Log::Error("C_InstrumentController: f_ChoiseInstrument: ERROR : tool " +
                        std::string(E_InstrumentName(static_cast<E_Instrument>(_idInstrument))) +
                        " " + why + " (level " + std::to_string(m_idLevel) + "); ignored");
        f_OpenGate();
        return;
    }
    WithThis<C_UI>([&](C_UI& ui) { ui.f_ActivButton(false, C_UI::kSlotBackMeny); });
    f_DiactivButton();
    StartSequence(IEActivInstrument(index), "IEActivInstrument");
}

eng::Sequence C_InstrumentController::IEActivInstrument(int _idInstrument) {
    // _idInstrument is the index in the group here, and f_ChoiseInstrument has already found it in
    // l_usedId, so the loop replaces this starting value. The tools not chosen have their faults
    // switched off on the way.
    int slot = 0;
    for (int k = 0; k < f_SlotCount(); ++k) {
        if (l_usedId[static_cast<size_t>(k)] == _idInstrument) {
            slot = k;
        } else {
            l_usedInstrument[static_cast<size_t>(k)]->f_ActivProblem(false);
        }
    }
    co_await eng::WaitSeconds{0.2f};
    WithThis<C_UI>([&](C_UI& ui) { ui.f_ActivButton(true, C_UI::kSlotBackGarage); });
    // c_usedInstrument stays null during the wait above, so until here only the closed gate holds
    // back a second choice. The tool receives its slot, not its group index, for the later report.
    c_usedInstrument = l_usedInstrument[static_cast<size_t>(slot)]->f_Activ(slot);
    f_OpenGate();
}

void C_InstrumentController::f_DoneWorkInstrument(int _idInstrument) {
    if (_idInstrument < 0 || _idInstrument >= f_SlotCount()) {
        eng::Log::Error("C_InstrumentController: f_DoneWorkInstrument: ERROR : no slot " +
                        std::to_string(_idInstrument) + " of " + std::to_string(f_SlotCount()));
        return;
    }
    // A reference, so setting it marks the slot itself. It is set before the level is told, so the
    // level already finds the slot finished, and a repeated report ends at the check below.
    bool& done = m_usedInstrument[static_cast<size_t>(_idInstrument)];
    if (done) return;
    done = true;
    C_GameMananger* manager = C_GameMananger::mc_this;
    if (!manager || !manager->a_usedLevel) {
        eng::Log::Error("C_InstrumentController: f_DoneWorkInstrument: ERROR : no level to tell");
        return;
    }
    manager->a_usedLevel->f_ReturnInstrument(true);
}

void C_InstrumentController::f_DiactivButton() {
    for (int k = 0; k < f_SlotCount(); ++k)
        f_ActivButton(k, false);
}

}  // namespace game
