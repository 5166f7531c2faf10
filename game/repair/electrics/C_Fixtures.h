#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Sequence.h"
#include "game/repair/electrics/A_WireInstrument.h"

#include <array>

namespace game {

class C_FixturesProblem;
class C_LampFixtures;

// The salon's fixtures: one of the interior's three light fittings is
// broken and sparks. Chosen, the help hand points at it; a tap fades into a
// close-up where the old bulb is tapped out, the three wire pairs are joined
// by tapping both ends of each, and the new bulb is dragged into the socket,
// where it lights. A fade back shows the fitting whole and the slot finished.
class C_Fixtures : public A_WireInstrument {
public:
    static constexpr int kFittings = 3;

    eng::GameObject* mg_audio = nullptr;   // crackles while the broken fitting waits
    eng::GameObject* mg_workBG = nullptr;  // the close-up
    std::array<C_FixturesProblem*, kFittings> c_fixturesProblem{};
    C_LampFixtures* c_lamp = nullptr;
    static constexpr int kNotDrawn = -1;

    int m_idProblem = kNotDrawn;  // the broken fitting, drawn anew after every level switch
    bool m_done = false;          // repaired, until the next level switch

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        A_WireInstrument::Fields(f);
        f.Add("mg_audio", &C_Fixtures::mg_audio)
            .Add("mg_workBG", &C_Fixtures::mg_workBG)
            .Add("c_fixturesProblem", &C_Fixtures::c_fixturesProblem)
            .Add("c_lamp", &C_Fixtures::c_lamp);
    }

    // Every fitting whole, none drawn to be broken yet, the close-up reset.
    void f_Init() override;
    // Unless repaired the drawn fitting (drawn now if not yet) is broken and sparks; the close-up
    // back to its start; the tool shown with the bar (_activ) or hidden.
    void f_ActivProblem(bool _activ) override;
    // No fly-in: the broken fitting can be tapped and the help hand points at it.
    C_Instrument* f_Activ(int _idInstrument) override;
    void f_Drag(eng::Vec2) override {}
    bool f_Ray() override { return false; }
    void f_Help(bool) override {}
    eng::Sequence IEDiactiv() override;

    // The broken fitting tapped: a fade into the close-up.
    void f_StartWork();
    // At black: the close-up opens with the old bulb to tap.
    void f_DoneFader();
    // The old bulb is out, or a pair attempt ended: every loose end pops.
    void f_LampaDrop();
    void f_ClikWire(C_Wire* _wire) override;
    // The new bulb is lit: a fade back.
    void f_DoneWork();
    // At black: the fitting whole, the close-up closed, the slot finished.
    void f_WinWork();

    // The broken fitting, or null when it is not set.
    C_FixturesProblem* f_Broken() const;

protected:
    void OnCreate() override;

private:
    void f_InitWorkBG();
    void f_SetAudio(bool _activ);
};

}  // namespace game
