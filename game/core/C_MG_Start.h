#pragma once

#include "engine/FieldLoad.h"
#include "game/core/A_Level.h"

namespace game {

class C_Coint;

// The garage menu: choose and buy cars. The first level that runs.
class C_MG_Start : public A_Level {
public:
    C_Coint* c_coint = nullptr;

    static void Fields(eng::FieldSet<C_MG_Start>& f);

    A_Level* f_ActivLevel() override;
    eng::Sequence IEActivLevel() override;
    eng::Sequence IEDiactivLevel() override;
};

}  // namespace game
