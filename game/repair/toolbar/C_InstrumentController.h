#pragma once

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldLoad.h"
#include "game/core/E_Game.h"
#include "game/repair/toolbar/S_InstrumentGroup.h"

#include <array>
#include <vector>

namespace game {

class C_Instrument;

// The tool bar's logic, shared by the four repair levels: draws four
// different tools of the level's group, brings the chosen one in, puts it away
// and remembers which of the four slots are finished.
class C_InstrumentController : public eng::Behaviour {
public:
    static constexpr int kSlotCount = 4;

    std::array<S_InstrumentGroup, 4> s_instrumentGroup;  // by E_Game
    std::vector<int> l_allIdInstrument;                  // not drawn yet
    std::vector<int> l_usedId;                           // index in group, by slot
    std::vector<C_Instrument*> l_usedInstrument;         // by slot
    std::array<bool, kSlotCount> m_usedInstrument{};     // slot finished
    C_Instrument* c_usedInstrument = nullptr;            // the tool that is out
    int m_idLevel = 0;                                   // E_Game of the level played
    inline static C_InstrumentController* mc_this = nullptr;

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        f.Add("s_instrumentGroup", &C_InstrumentController::s_instrumentGroup);
    }

    virtual void f_Init();
    // Every tool of every group reset and hidden, group 0 first.
    void f_InitInstrument();
    // Draws the level's four tools and places their buttons; they stay hidden.
    void f_StartGame(int _idLevel);
    // Puts the tool that is out away, then shows the unfinished tools' faults
    // and buttons, 0.1 s apart. Start it with f_StartActivButton.
    eng::Sequence IEActivButton();
    // Starts IEActivButton on this controller, stopping one still running.
    eng::SequenceHandle f_StartActivButton();
    // A tool button was pressed; _idInstrument is its E_Instrument value.
    void f_ChoiseInstrument(int _idInstrument, E_Game _enum);
    eng::Sequence IEActivInstrument(int _idInstrument);
    // The tool in slot _idInstrument has every fault fixed; counted once.
    void f_DoneWorkInstrument(int _idInstrument);
    // Hides the four buttons of the level played.
    void f_DiactivButton();

    // Slots drawn for this visit: 4, fewer only when the group is short.
    int f_SlotCount() const { return static_cast<int>(l_usedId.size()); }
    // The valid tools of a level's group, by index; empty for no level.
    const std::vector<C_Instrument*>* f_GetGroup(int _idLevel) const;

protected:
    void OnCreate() override;
    void OnRemove() override;

private:
    void f_ActivButton(int _k, bool _activ);
    void f_OpenGate();
};

}  // namespace game
