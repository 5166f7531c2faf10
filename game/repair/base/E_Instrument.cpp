/*
 * Ties each tool to its name and each repair level to its run of consecutive tool values. The
 * level lookups test the range before they index their tables, and E_InstrumentName searches the
 * same table that EnumNames hands out.
 */
#include "game/repair/base/E_Instrument.h"

#include <array>

namespace {

using game::E_Instrument;

// A value added to the enum needs a row here, or E_InstrumentName answers "unnamed" for it.
constexpr std::pair<std::string_view, E_Instrument> kNames[] = {
    {"hammer", E_Instrument::hammer},
    {"sponge", E_Instrument::sponge},
    {"welding", E_Instrument::welding},
    {"pump", E_Instrument::pump},
    {"gas", E_Instrument::gas},
    {"tinting", E_Instrument::tinting},
    {"mud", E_Instrument::mud},
    {"pathches", E_Instrument::pathches},
    {"holes", E_Instrument::holes},
    {"rag", E_Instrument::rag},
    {"fixtures", E_Instrument::fixtures},
    {"sealant", E_Instrument::sealant},
    {"electrician", E_Instrument::electrician},
    {"steeringWheel", E_Instrument::steeringWheel},
    {"transmission", E_Instrument::transmission},
    {"oil", E_Instrument::oil},
    {"washing", E_Instrument::washing},
    {"hammerMotor", E_Instrument::hammerMotor},
    {"brushMotor", E_Instrument::brushMotor},
    {"boltMotor", E_Instrument::boltMotor},
    {"gear", E_Instrument::gear},
    {"corrosion", E_Instrument::corrosion},
    {"rengen", E_Instrument::rengen},
    {"mudBottom", E_Instrument::mudBottom},
    {"weldingBottom", E_Instrument::weldingBottom},
    {"boltBottom", E_Instrument::boltBottom},
    {"suspension", E_Instrument::suspension},
};

// Indexed by the E_Game value. Each offset is the sum of the counts before it: 8, 8 + 7 = 15, 15 +
// 6 = 21, so changing one count shifts the later offsets. For example, gear is 20, which is index
// 5 in the group starting at 15.
constexpr std::array<int, game::kRepairLevelCount> kOffsets = {0, 8, 15, 21};
constexpr std::array<int, game::kRepairLevelCount> kCounts = {8, 7, 6, 6};

}  // namespace

std::span<const std::pair<std::string_view, E_Instrument>> eng::EnumNames<E_Instrument>::Get() {
    return kNames;
}

namespace game {

bool f_IsRepairLevel(E_Game _enum) {
    int id = static_cast<int>(_enum);
    // Ids 0 to 3 pass, which keeps the table lookups below in bounds.
    return id >= 0 && id < kRepairLevelCount;
}

int f_GetInstrumentOffset(E_Game _enum) {
    return f_IsRepairLevel(_enum) ? kOffsets[static_cast<size_t>(_enum)] : -1;
}

int f_GetInstrumentCount(E_Game _enum) {
    return f_IsRepairLevel(_enum) ? kCounts[static_cast<size_t>(_enum)] : 0;
}

std::string_view E_InstrumentName(E_Instrument value) {
    for (const auto& [name, v] : kNames) {
        if (v == value) return name;
    }
    return "unnamed";
}

}  // namespace game
