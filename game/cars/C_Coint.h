#pragma once

#include "game/core/C_Touch.h"

namespace game {

// The coin counter. Stand-in until coins are built: it only shows and hides.
class C_Coint : public C_Touch {
public:
    inline static C_Coint* mc_this = nullptr;

    static void Fields(eng::FieldSet<C_Coint>& f) { C_Touch::Fields(f); }

    void f_Init() override;
    void f_Activ(bool _activ, bool _centr);

protected:
    void OnRemove() override;
};

}  // namespace game
