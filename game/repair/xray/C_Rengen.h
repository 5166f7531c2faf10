#pragma once

#include "game/repair/xray/A_Rengen.h"

#include <array>

namespace game {

class C_LampRengen;

// The salon's X-ray scanner (electrician): its close-up is a panel of six
// lamps, drawn anew at every detection, that must all be switched on.
class C_Rengen : public A_Rengen<C_Instrument> {
public:
    static constexpr int kLamps = 6;

    eng::GameObject* mg_lamp = nullptr;  // the scanner's glow; off after a detection
    std::array<C_LampRengen*, kLamps> c_lampRengen{};

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        A_Rengen<C_Instrument>::Fields(f);
        f.Add("mg_lamp", &C_Rengen::mg_lamp).Add("c_lampRengen", &C_Rengen::c_lampRengen);
    }

    // The scanner straight, every lamp drawn anew.
    void f_InitRengen() override;
    // At black: the panel opens, its lamps drawn; the lamps already on count
    // and the help hand points at the last one that is off.
    void f_ActivBG() override;
    // A lamp switched on (+1) or off (-1); all on, the close-up is done.
    void f_SetProblem(int _count);
    eng::Sequence IEDiactiv() override;

protected:
    void OnCreate() override;
    int f_Needed() const override { return m_lamps; }
    void f_DetectEnd() override;

private:
    int m_lamps = kLamps;  // the lamps set in the scene
};

}  // namespace game
