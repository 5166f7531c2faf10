#pragma once

#include "game/repair/electrics/A_WireInstrument.h"
#include "game/repair/xray/A_Rengen.h"

namespace game {

// The underbody's X-ray scanner (rengen): its close-up holds three pairs of
// loose wire ends to join by tapping both ends of a pair.
class C_RengenBottom : public A_Rengen<A_WireInstrument> {
public:
    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        A_Rengen<A_WireInstrument>::Fields(f);
    }

    // At black: the close-up opens and every loose end pops.
    void f_ActivBG() override;
    // A pair joined counts, the third ends the close-up; two ends of
    // different pairs pop back, and only they.
    void f_ClikWire(C_Wire* _wire) override;
    // The close-up closed and the scanner shrinks away.
    eng::Sequence IEDiactiv() override;

protected:
    int f_Needed() const override { return kPairs; }
    // The close-up made ready behind the fade: no pair joined, every end loose.
    void f_DetectFade() override { f_InitWorkBG(); }

private:
    void f_InitWorkBG();
};

}  // namespace game
