/*
 * Registers the repair game's component classes with the engine's component registry, each under a
 * text name spelled like the class. RegisterRepairComponents is one straight run of calls that
 * keeps no state of its own and reports nothing back. The runs follow the folders of the includes:
 * levels and tool bar first, then the tool families. Each component header included from
 * game/repair has one matching Register call, so a new component needs both an include and a line
 * here.
 */
#include "game/repair/RepairComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/repair/electrics/C_Fixtures.h"
#include "game/repair/electrics/C_FixturesProblem.h"
#include "game/repair/electrics/C_LampFixtures.h"
#include "game/repair/electrics/C_Wire.h"
#include "game/repair/fitted/C_Bolts.h"
#include "game/repair/fitted/C_BoltsMuve.h"
#include "game/repair/fitted/C_BoltsTarget.h"
#include "game/repair/fitted/C_DetailMuve.h"
#include "game/repair/fitted/C_DetailTarget.h"
#include "game/repair/fitted/C_Fan.h"
#include "game/repair/fitted/C_Gear.h"
#include "game/repair/fitted/C_GearMuve.h"
#include "game/repair/fitted/C_GearProblem.h"
#include "game/repair/fitted/C_GearTarget.h"
#include "game/repair/fitted/C_KeyMuve.h"
#include "game/repair/fitted/C_Patches.h"
#include "game/repair/fitted/C_PatchesProblem.h"
#include "game/repair/fitted/C_PathesMuve.h"
#include "game/repair/fitted/C_Suspension.h"
#include "game/repair/handwork/C_Forceps.h"
#include "game/repair/handwork/C_ForcepsProblem.h"
#include "game/repair/handwork/C_Hole.h"
#include "game/repair/handwork/C_Needle.h"
#include "game/repair/handwork/C_NeedleProblem.h"
#include "game/repair/handwork/C_Oil.h"
#include "game/repair/handwork/C_OilCap.h"
#include "game/repair/handwork/C_OilProblem.h"
#include "game/repair/handwork/C_Sealant.h"
#include "game/repair/handwork/C_SealantProblem.h"
#include "game/repair/levels/C_LiftCar.h"
#include "game/repair/levels/C_MG_Bottom.h"
#include "game/repair/levels/C_MG_Garage.h"
#include "game/repair/levels/C_MG_Motor.h"
#include "game/repair/levels/C_MG_Salon.h"
#include "game/repair/steering/C_SteeringWheel.h"
#include "game/repair/steering/C_SteeringWheelProblem.h"
#include "game/repair/surface/C_Brush.h"
#include "game/repair/surface/C_Gas.h"
#include "game/repair/surface/C_GasProblem.h"
#include "game/repair/surface/C_Hammer.h"
#include "game/repair/surface/C_HammerProblem.h"
#include "game/repair/surface/C_Pump.h"
#include "game/repair/surface/C_Sponge.h"
#include "game/repair/surface/C_SpongeProblem.h"
#include "game/repair/surface/C_Spray.h"
#include "game/repair/surface/C_TintingProblem.h"
#include "game/repair/surface/C_Washing.h"
#include "game/repair/surface/C_Welding.h"
#include "game/repair/surface/C_WeldingProblem.h"
#include "game/repair/surface/C_Wheel.h"
#include "game/repair/toolbar/C_ButtonInstrument.h"
#include "game/repair/toolbar/C_ButtonInstrumentController.h"
#include "game/repair/toolbar/C_InstrumentController.h"
#include "game/repair/transmission/C_Transmission.h"
#include "game/repair/transmission/C_TransmissionProblem.h"
#include "game/repair/transmission/C_WireTransmissionMuve.h"
#include "game/repair/transmission/C_WireTransmissionTarget.h"
#include "game/repair/xray/C_LampRengen.h"
#include "game/repair/xray/C_Rengen.h"
#include "game/repair/xray/C_RengenBottom.h"
#include "game/repair/xray/C_RengenProblem.h"

namespace game {

// The compiler checks the class in each call but not the string beside it: a misspelt name still
// builds. Change the two together when a class is renamed.
void RegisterRepairComponents(eng::ComponentRegistry& registry) {
    // The four level classes and the lift come first, then the tool bar's three classes.
    // C_Instrument and C_Problem, the types through which the scene check sees tools and faults,
    // get no line of their own here.
    registry.Register<C_MG_Garage>("C_MG_Garage");
    registry.Register<C_MG_Salon>("C_MG_Salon");
    registry.Register<C_MG_Motor>("C_MG_Motor");
    registry.Register<C_MG_Bottom>("C_MG_Bottom");
    registry.Register<C_LiftCar>("C_LiftCar");
    registry.Register<C_InstrumentController>("C_InstrumentController");
    registry.Register<C_ButtonInstrumentController>("C_ButtonInstrumentController");
    registry.Register<C_ButtonInstrument>("C_ButtonInstrument");
    // Surface tools and the pump.
    registry.Register<C_Hammer>("C_Hammer");
    registry.Register<C_Sponge>("C_Sponge");
    registry.Register<C_Washing>("C_Washing");
    registry.Register<C_Brush>("C_Brush");
    registry.Register<C_Welding>("C_Welding");
    registry.Register<C_Spray>("C_Spray");
    registry.Register<C_Gas>("C_Gas");
    registry.Register<C_Pump>("C_Pump");
    // Tools and fault classes do not pair up one to one by name. C_Washing, C_Brush and C_Spray
    // have no fault class named after them, and C_TintingProblem has no tool of its name, so one
    // list cannot be derived from the other.
    registry.Register<C_HammerProblem>("C_HammerProblem");
    registry.Register<C_SpongeProblem>("C_SpongeProblem");
    registry.Register<C_TintingProblem>("C_TintingProblem");
    registry.Register<C_WeldingProblem>("C_WeldingProblem");
    registry.Register<C_GasProblem>("C_GasProblem");
    registry.Register<C_Wheel>("C_Wheel");
    // The steering wheel.
    registry.Register<C_SteeringWheel>("C_SteeringWheel");
    registry.Register<C_SteeringWheelProblem>("C_SteeringWheelProblem");
    // The transmission and its close-up.
    registry.Register<C_Transmission>("C_Transmission");
    registry.Register<C_TransmissionProblem>("C_TransmissionProblem");
    // The close-up's two wire classes are registered separately from C_Wire, which belongs to the
    // electrics below; the names are close, but the classes and their headers differ.
    registry.Register<C_WireTransmissionMuve>("C_WireTransmissionMuve");
    registry.Register<C_WireTransmissionTarget>("C_WireTransmissionTarget");
    // Fitted parts: patches, suspension, bolts and the wrench, gears.
    registry.Register<C_Patches>("C_Patches");
    // The class itself is spelled C_PathesMuve, unlike C_Patches and C_PatchesProblem around it,
    // and the string follows the class. Correcting the string alone would register the class under
    // a name that differs from its own.
    registry.Register<C_PathesMuve>("C_PathesMuve");
    registry.Register<C_PatchesProblem>("C_PatchesProblem");
    registry.Register<C_Suspension>("C_Suspension");
    // Bolts, gears and details each have a Muve and a Target class; C_PathesMuve and C_KeyMuve
    // have no Target partner in this list.
    registry.Register<C_DetailMuve>("C_DetailMuve");
    registry.Register<C_DetailTarget>("C_DetailTarget");
    registry.Register<C_Bolts>("C_Bolts");
    registry.Register<C_BoltsMuve>("C_BoltsMuve");
    registry.Register<C_BoltsTarget>("C_BoltsTarget");
    registry.Register<C_KeyMuve>("C_KeyMuve");
    registry.Register<C_Gear>("C_Gear");
    registry.Register<C_GearMuve>("C_GearMuve");
    registry.Register<C_GearProblem>("C_GearProblem");
    registry.Register<C_GearTarget>("C_GearTarget");
    registry.Register<C_Fan>("C_Fan");
    // Oil, needle, sealant and forceps.
    registry.Register<C_Oil>("C_Oil");
    registry.Register<C_OilCap>("C_OilCap");
    registry.Register<C_OilProblem>("C_OilProblem");
    registry.Register<C_Needle>("C_Needle");
    registry.Register<C_NeedleProblem>("C_NeedleProblem");
    // C_Hole and C_OilCap are components in their own right beside the tools and faults of this
    // family, so they need their own lines.
    registry.Register<C_Hole>("C_Hole");
    registry.Register<C_Sealant>("C_Sealant");
    registry.Register<C_SealantProblem>("C_SealantProblem");
    registry.Register<C_Forceps>("C_Forceps");
    registry.Register<C_ForcepsProblem>("C_ForcepsProblem");
    // The electrics: fixtures, bulb and wires.
    registry.Register<C_Fixtures>("C_Fixtures");
    registry.Register<C_FixturesProblem>("C_FixturesProblem");
    // The bulb has its own class, apart from C_Fixtures and C_FixturesProblem; C_LampRengen below
    // is a different lamp class, from the X-ray folder.
    registry.Register<C_LampFixtures>("C_LampFixtures");
    registry.Register<C_Wire>("C_Wire");
    // The X-ray scanners.
    registry.Register<C_Rengen>("C_Rengen");
    // C_RengenBottom is registered beside C_Rengen as a second scanner class; one fault class,
    // C_RengenProblem, stands in this group for the two.
    registry.Register<C_RengenBottom>("C_RengenBottom");
    registry.Register<C_RengenProblem>("C_RengenProblem");
    registry.Register<C_LampRengen>("C_LampRengen");
    // Stand-ins until each tool family is built.
}

}  // namespace game
