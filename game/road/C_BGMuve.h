#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/scene/FieldLoad.h"

#include <array>
#include <vector>

namespace game {

class C_BGSection;

// A scenery set: three parallax layers (back, centre, front) of sections
// that wrap around endlessly; the front layer is the road with the pick-ups.
class C_BGMuve : public eng::Behaviour {
public:
    std::array<eng::Transform*, 3> mt_parent{};  // back, centre, front layer
    std::vector<C_BGSection*> c_bgBack;          // 2
    std::vector<C_BGSection*> c_bgCentr;         // 3
    std::vector<C_BGSection*> c_bgFront;         // 2, the road

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        f.Add("mt_parent", &C_BGMuve::mt_parent)
            .Add("c_bgBack", &C_BGMuve::c_bgBack)
            .Add("c_bgCentr", &C_BGMuve::c_bgCentr)
            .Add("c_bgFront", &C_BGMuve::c_bgFront);
    }

    // Layers at the screen's left edge, sections laid out, the set hidden.
    void f_Init();
    // Shown, with the road's pick-ups standing.
    void f_ActivBG();
    // Each physics step while it is the trip's set.
    void f_Work();

private:
    // Every section, in the order back, centre, front.
    template <class F>
    void f_ForEach(F _visit);
};

}  // namespace game
