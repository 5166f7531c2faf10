/*
 * Goes through the road's scene references and then the cars' rigs, noting what is missing in a
 * single SceneChecker whose count is the answer. No problem ends the check early, so one run lists
 * them all. The scene itself is only read.
 */
#include "game/road/RoadSceneCheck.h"

#include "engine/core/GameObject.h"
#include "game/cars/C_Car.h"
#include "game/cars/C_CarController.h"
#include "game/core/SceneChecker.h"
#include "game/road/C_Fuel.h"
#include "game/road/C_MG_Road.h"
#include "game/road/C_Physics.h"

#include <string>

namespace game {
namespace {

// Takes the cars from C_CarController; with no controller there are no rigs to look at and nothing
// is reported. Empty car slots are skipped silently. The road is needed only for its puff, the
// fallback for rigs that have none.
void CheckRigs(const C_MG_Road& road, SceneChecker& check) {
    const C_CarController* cars = C_CarController::mc_this;
    if (!cars) return;
    for (const C_Car* car : cars->c_car) {
        if (!car) continue;
        const std::string where = "car '" + car->gameObject().Path() + "'";
        const C_Physics* rig = car->c_phisics;
        if (!rig) {
            check.Problem(where + " has no physics rig (c_phisics); it stands still on the road");
            // The checks below go through the rig pointer, so a car without one stops here with a
            // single problem.
            continue;
        }
        // An empty string from f_RigProblem means the rig is usable.
        if (std::string problem = rig->f_RigProblem(); !problem.empty()) {
            check.Problem(where + ": " + problem + "; it stands still on the road");
        }
        if (!rig->mg_particle && !road.mg_particle) {
            check.Problem(where + " has no puff, and C_MG_Road.mg_particle is not set");
        }
    }
}

}  // namespace

int CheckRoadScene(const C_MG_Road& road) {
    SceneChecker check("RoadScene: ");
    size_t sets = 0;
    // Each empty slot is a problem, and having no filled slot adds one more: three empty slots
    // give four problems, an empty list gives one.
    for (size_t i = 0; i < road.c_bgMuve.size(); ++i) {
        if (road.c_bgMuve[i]) {
            ++sets;
        } else {
            check.Problem("C_MG_Road.c_bgMuve[" + std::to_string(i) + "] is empty");
        }
    }
    if (sets == 0) check.Problem("C_MG_Road has no scenery set (c_bgMuve); the road shows none");
    for (size_t i = 0; i < 2; ++i) {
        const std::string at = "[" + std::to_string(i) + "]";
        check.Set("C_MG_Road.c_pedal" + at, road.c_pedal[i]);
        check.Set("C_MG_Road.c_preborWorks" + at, road.c_preborWorks[i]);
    }
    // The fuel gauge may sit in either slot. dynamic_cast of a null pointer gives null, so empty
    // slots simply count as no fuel gauge.
    if (!dynamic_cast<const C_Fuel*>(road.c_preborWorks[0]) &&
        !dynamic_cast<const C_Fuel*>(road.c_preborWorks[1])) {
        check.Problem(
            "C_MG_Road.c_preborWorks has no fuel gauge (C_Fuel); without it a trip "
            "never ends by itself");
    }
    check.Set("C_MG_Road.c_win", road.c_win);
    check.Set("C_MG_Road.mg_sky", road.mg_sky);
    check.Set("C_MG_Road.mt_flag", road.mt_flag);
    check.Set("C_MG_Road.mt_text", road.mt_text);
    CheckRigs(road, check);
    return check.count();
}

}  // namespace game
