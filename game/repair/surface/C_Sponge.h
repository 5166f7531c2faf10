#pragma once

#include "game/repair/base/A_HoverInstrument.h"
#include "game/repair/surface/C_SpongeProblem.h"

namespace game {

// The sponge (garage) and the rag (salon) wipe dirt away: held on it, the
// dirt fades and the squish or rub sounds.
class C_Sponge : public A_HoverInstrument<C_SpongeProblem> {
public:
    bool m_sponge = true;  // false for the rag

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        A_HoverInstrument::Fields(f);
        f.Add("m_sponge", &C_Sponge::m_sponge);
    }

protected:
    void f_WorkParticle(bool _activ) override;
};

}  // namespace game
