/*
 * Adds a burn rate drawn for each trip to the needle angle and, once past kEmpty, reports the end
 * a single time, through the car's rig or straight to the road.
 */
#include "game/road/C_Fuel.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/road/C_MG_Road.h"
#include "game/road/C_Physics.h"

#include <algorithm>

namespace game {

void C_Fuel::OnRemove() {
    if (mc_this == this) mc_this = nullptr;
}

void C_Fuel::f_Init() {
    C_PreborWork::f_Init();
    if (!mc_this) mc_this = this;
    m_done = false;
    if (mt_arrow) mt_arrow->SetLocalRotation({});
    m_fuel = 0;
    // With no cans, 180 degrees last about 20 s at 8.9 per second and 33 s at 5.5.
    m_fuelRnd = engine().random().Range(5.5f, 8.9f);
}

void C_Fuel::f_Work() {
    if (m_done) return;
    if (mt_arrow) mt_arrow->SetLocalEulerZ(m_fuel);
    m_fuel += m_fuelRnd * eng::Time::deltaTime();
    if (m_fuel <= kEmpty) return;
    m_done = true;
    if (C_Physics* physics = C_Physics::f_GetUsed()) {
        physics->f_Done();
    } else if (C_MG_Road::mc_this) {
        // A car without a rig: the trip ends all the same.
        eng::Log::Error("C_Fuel: f_Work: ERROR : the car on the road has no physics rig");
        C_MG_Road::mc_this->f_Done();
    }
}

void C_Fuel::f_AddFuel() {
    if (m_done) return;
    // A can taken at 6 degrees gives 0, not -4.
    m_fuel = std::max(0.0f, m_fuel - kCan);
}

}  // namespace game
