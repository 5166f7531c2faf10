#pragma once

#include "engine/scene/FieldLoad.h"
#include "game/core/A_Level.h"

#include <vector>

namespace game {

// A level whose game is not built yet: it shows its car and buttons, plays its
// music and opens the input gate, so that every level switch already works.
// Each is replaced by its real level class.
class C_MG_Placeholder : public A_Level {
public:
    int m_musicId = -1;        // -1: one of the garage tunes 1..4 at random
    int m_car = -1;            // -1 no car, 0 the shown car, 1 the shown car to repair
    std::vector<int> m_slots;  // button slots shown one after the other on entry

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        f.Add("m_musicId", &C_MG_Placeholder::m_musicId)
            .Add("m_car", &C_MG_Placeholder::m_car)
            .Add("m_slots", &C_MG_Placeholder::m_slots);
    }

    A_Level* f_ActivLevel() override;
    eng::Sequence IEActivLevel() override;
    eng::Sequence IEDiactivLevel() override;
};

}  // namespace game
