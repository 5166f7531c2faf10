#pragma once

#include "engine/scene/FieldLoad.h"
#include "game/repair/toolbar/C_ButtonInstrument.h"

#include <string>
#include <vector>

namespace game {

// The tool buttons of one repair level, in the order of its tools: button i
// opens tool i.
struct S_ButtonGroup {
    std::string m_level;  // label for the scene's reader; not read by the game
    std::vector<C_ButtonInstrument*> c_buttonInstrument;

    static void Fields(eng::FieldSet<S_ButtonGroup>& f) {
        f.Add("m_level", &S_ButtonGroup::m_level)
            .Add("c_buttonInstrument", &S_ButtonGroup::c_buttonInstrument);
    }
};

}  // namespace game
