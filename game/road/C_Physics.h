#pragma once

#include "engine/Behaviour.h"

namespace game {

// The road's physics rig of a car. Stand-in until the road level is built:
// the car calls it at reset and on the road, and it does nothing yet.
class C_Physics : public eng::Behaviour {
public:
    // Tears the rig down (also at every level switch).
    virtual void f_Init() {}
    // Builds the rig for the road.
    virtual void f_ActivRoad() {}
};

}  // namespace game
