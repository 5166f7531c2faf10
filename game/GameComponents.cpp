/*
 * Binds the game's component classes to the text names under which the registry knows them. It is
 * one flat list of Register calls on the registry passed in, with the repair components handed
 * over to their own function along the way. No state is kept here.
 */
#include "game/GameComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/cars/C_BuyCar.h"
#include "game/cars/C_Car.h"
#include "game/cars/C_CarController.h"
#include "game/cars/C_Coint.h"
#include "game/core/C_Button.h"
#include "game/core/C_Fader.h"
#include "game/core/C_GameMananger.h"
#include "game/core/C_Help.h"
#include "game/core/C_MG_Placeholder.h"
#include "game/core/C_MG_Start.h"
#include "game/core/C_Particle.h"
#include "game/core/C_Sound.h"
#include "game/core/C_TouchController.h"
#include "game/core/C_UI.h"
#include "game/decor/C_ArrowPanel.h"
#include "game/decor/C_ButtonPanel.h"
#include "game/decor/C_Draw.h"
#include "game/decor/C_MG_Decor.h"
#include "game/decor/C_Panel.h"
#include "game/repair/RepairComponents.h"
#include "game/road/C_BGMuve.h"
#include "game/road/C_BGSection.h"
#include "game/road/C_Canister.h"
#include "game/road/C_CointMuve.h"
#include "game/road/C_FollowCamera.h"
#include "game/road/C_Fuel.h"
#include "game/road/C_MG_Road.h"
#include "game/road/C_Pedal.h"
#include "game/road/C_Physics.h"
#include "game/road/C_Sky.h"
#include "game/road/C_Speedometr.h"
#include "game/road/C_Win.h"

namespace game {

// The type and its string are separate arguments, and the compiler does not compare them: a copied
// line with only one half changed still builds. The strings must match the scene data letter for
// letter, odd spellings included. A class can be renamed in the code alone as long as its string
// stays.
void RegisterGameComponents(eng::ComponentRegistry& registry) {
    registry.Register<C_GameMananger>("C_GameMananger");
    registry.Register<C_TouchController>("C_TouchController");
    registry.Register<C_UI>("C_UI");
    registry.Register<C_Button>("C_Button");
    registry.Register<C_Sound>("C_Sound");
    registry.Register<C_Fader>("C_Fader");
    registry.Register<C_Help>("C_Help");
    registry.Register<C_Particle>("C_Particle");
    registry.Register<C_MG_Start>("C_MG_Start");
    registry.Register<C_MG_Placeholder>("C_MG_Placeholder");
    registry.Register<C_MG_Decor>("C_MG_Decor");
    registry.Register<C_Panel>("C_Panel");
    registry.Register<C_ArrowPanel>("C_ArrowPanel");
    registry.Register<C_ButtonPanel>("C_ButtonPanel");
    registry.Register<C_Draw>("C_Draw");
    registry.Register<C_CarController>("C_CarController");
    registry.Register<C_Car>("C_Car");
    registry.Register<C_Coint>("C_Coint");
    registry.Register<C_BuyCar>("C_BuyCar");
    // Registered beside the cars although its header is in the road folder; C_Car refers to it
    // through c_phisics.
    registry.Register<C_Physics>("C_Physics");
    // A new component from the repair folder belongs in that function's list, not in this one.
    RegisterRepairComponents(registry);
    registry.Register<C_MG_Road>("C_MG_Road");
    registry.Register<C_Pedal>("C_Pedal");
    registry.Register<C_Win>("C_Win");
    registry.Register<C_BGMuve>("C_BGMuve");
    registry.Register<C_BGSection>("C_BGSection");
    registry.Register<C_Canister>("C_Canister");
    registry.Register<C_CointMuve>("C_CointMuve");
    registry.Register<C_Fuel>("C_Fuel");
    registry.Register<C_Speedometr>("C_Speedometr");
    registry.Register<C_Sky>("C_Sky");
    registry.Register<C_FollowCamera>("C_FollowCamera");
}

}  // namespace game
