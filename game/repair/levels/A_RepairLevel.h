#pragma once

#include "game/core/A_Level.h"
#include "game/core/E_Game.h"

namespace game {

// What the four repair levels share: their game is the tool bar. Each
// finished tool counts; after the last one the level asks for the next.
class A_RepairLevel : public A_Level {
public:
    int m_workInstrument = 0;  // tools finished in this visit

    // The bar comes in with the input gate closed; then backMeny and the gate.
    eng::Sequence IEActivLevel() override;
    // The bar goes; backMeny and backGarage too.
    eng::Sequence IEDiactivLevel() override;
    // A finished tool counts (true); backGarage (false) only calls the bar
    // back. Once the level is finished or leaving, nothing happens.
    void f_ReturnInstrument(bool _done) override;

    // Finished or leaving: the switch has been asked for.
    bool f_IsFinished() const { return m_finished; }

protected:
    virtual E_Game f_GetGame() const = 0;
    virtual int f_NextLevel() const = 0;
    // Runs once, just before the next level is asked for.
    virtual void f_OnFinished() {}
    // The entry common to the four levels, after each one's own set-up: the
    // count from 0, music, the level shown, four tools drawn, IEActivLevel.
    A_Level* f_StartRepair();
    // The start of the entry: the input gate closed until its end.
    void f_CloseGate();
    // The end of the entry: backMeny shown, the input gate open.
    void f_OpenLevel();

private:
    void f_Finish();

    bool m_finished = false;
};

}  // namespace game
