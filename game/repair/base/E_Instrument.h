#pragma once

#include "engine/scene/FieldLoad.h"
#include "game/core/E_Game.h"

#include <span>
#include <string_view>
#include <utility>

namespace game {

// Every tool of the four repair levels. A level's tools are consecutive: a
// tool's index in its level's group is its value minus the level's offset.
enum class E_Instrument {
    hammer = 0,
    sponge = 1,
    welding = 2,
    pump = 3,
    gas = 4,
    tinting = 5,
    mud = 6,
    pathches = 7,
    holes = 8,
    rag = 9,
    fixtures = 10,
    sealant = 11,
    electrician = 12,
    steeringWheel = 13,
    transmission = 14,
    oil = 15,
    washing = 16,
    hammerMotor = 17,
    brushMotor = 18,
    boltMotor = 19,
    gear = 20,
    corrosion = 21,
    rengen = 22,
    mudBottom = 23,
    weldingBottom = 24,
    boltBottom = 25,
    suspension = 26,
};

inline constexpr int kInstrumentCount = 27;
inline constexpr int kRepairLevelCount = 4;

// True for garage, salon, motor and bottom.
bool f_IsRepairLevel(E_Game _enum);
// First E_Instrument value of the level's group: 0, 8, 15, 21; -1 for no level.
int f_GetInstrumentOffset(E_Game _enum);
// Number of tools in the level's group: 8, 7, 6, 6; 0 for no level.
int f_GetInstrumentCount(E_Game _enum);
// "hammer", or "unnamed" for a value without a name.
std::string_view E_InstrumentName(E_Instrument value);

}  // namespace game

template <>
struct eng::EnumNames<game::E_Instrument> {
    static constexpr bool defined = true;
    static std::span<const std::pair<std::string_view, game::E_Instrument>> Get();
};
