#pragma once

#include "game/core/C_MG_Placeholder.h"

namespace game {

// Stand-in for the decor level until it is built: a placeholder level that the
// decor buttons can reach. Its tool choice only reopens the input gate.
class C_MG_Decor : public C_MG_Placeholder {
public:
    inline static C_MG_Decor* mc_this = nullptr;

    void f_ChoiseInstrument(int _idInstrument);

protected:
    void OnCreate() override;
    void OnRemove() override;
};

}  // namespace game
