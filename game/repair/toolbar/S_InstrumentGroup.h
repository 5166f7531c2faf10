#pragma once

#include "engine/scene/FieldLoad.h"
#include "game/repair/base/C_Instrument.h"

#include <string>
#include <vector>

namespace game {

// The tools one repair level can offer, by their index in the group.
struct S_InstrumentGroup {
    std::string m_level;  // label for the scene's reader; not read by the game
    std::vector<C_Instrument*> c_instrument;

    static void Fields(eng::FieldSet<S_InstrumentGroup>& f) {
        f.Add("m_level", &S_InstrumentGroup::m_level)
            .Add("c_instrument", &S_InstrumentGroup::c_instrument);
    }
};

}  // namespace game
