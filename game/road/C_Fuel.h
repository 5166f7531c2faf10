#pragma once

#include "game/road/C_PreborWork.h"

namespace game {

// The fuel gauge: its needle runs from full (0 degrees) to empty (180) on its
// own at a rate drawn for each trip, fuel cans turn it back, and at empty the
// trip ends.
class C_Fuel : public C_PreborWork {
public:
    static constexpr float kEmpty = 180;  // degrees of needle travel
    static constexpr float kCan = 10;     // degrees a fuel can gives back

    float m_fuel = 0;     // degrees burnt
    bool m_done = false;  // the fuel is out
    float m_fuelRnd = 0;  // degrees per second
    inline static C_Fuel* mc_this = nullptr;

    static void Fields(eng::FieldSet<C_Fuel>& f) { C_PreborWork::Fields(f); }

    void f_Init() override;
    void f_Work() override;
    void f_AddFuel() override;
    // Where fuel cans fly to.
    eng::Transform* f_GetTransform() const { return mt_trans; }

protected:
    void OnRemove() override;
};

}  // namespace game
