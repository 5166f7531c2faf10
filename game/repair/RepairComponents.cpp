#include "game/repair/RepairComponents.h"

#include "engine/ComponentRegistry.h"
#include "game/repair/C_ButtonInstrument.h"
#include "game/repair/C_ButtonInstrumentController.h"
#include "game/repair/C_InstrumentController.h"
#include "game/repair/C_LiftCar.h"
#include "game/repair/C_MG_Bottom.h"
#include "game/repair/C_MG_Garage.h"
#include "game/repair/C_MG_Motor.h"
#include "game/repair/C_MG_Salon.h"
#include "game/repair/standin/C_StandInInstrument.h"
#include "game/repair/standin/C_StandInProblem.h"

namespace game {

void RegisterRepairComponents(eng::ComponentRegistry& registry) {
    registry.Register<C_MG_Garage>("C_MG_Garage");
    registry.Register<C_MG_Salon>("C_MG_Salon");
    registry.Register<C_MG_Motor>("C_MG_Motor");
    registry.Register<C_MG_Bottom>("C_MG_Bottom");
    registry.Register<C_LiftCar>("C_LiftCar");
    registry.Register<C_InstrumentController>("C_InstrumentController");
    registry.Register<C_ButtonInstrumentController>("C_ButtonInstrumentController");
    registry.Register<C_ButtonInstrument>("C_ButtonInstrument");
    // Stand-ins until each tool family is built.
    registry.Register<C_StandInInstrument>("C_StandInInstrument");
    registry.Register<C_StandInProblem>("C_StandInProblem");
}

}  // namespace game
