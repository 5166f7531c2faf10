#pragma once

#include "engine/scene/FieldLoad.h"
#include "game/cars/C_Coint.h"
#include "game/core/A_Level.h"

namespace game {

// The garage menu: choose and buy cars. The first level that runs.
class C_MG_Start : public A_Level {
public:
    C_Coint* c_coint = nullptr;

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        f.Add("c_coint", &C_MG_Start::c_coint);
    }

    A_Level* f_ActivLevel() override;
    eng::Sequence IEActivLevel() override;
    eng::Sequence IEDiactivLevel() override;
};

}  // namespace game
