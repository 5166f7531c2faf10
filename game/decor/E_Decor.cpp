/*
 * Holds the one table of tool names, which serves both the engine's EnumNames lookup and
 * E_DecorName, so a new tool needs its entry only here.
 */
#include "game/decor/E_Decor.h"

namespace {

constexpr std::pair<std::string_view, game::E_Decor> kNames[] = {
    {"disk", game::E_Decor::disk},
    {"paint", game::E_Decor::paint},
    {"decor", game::E_Decor::decor},
};

}  // namespace

std::span<const std::pair<std::string_view, game::E_Decor>> eng::EnumNames<game::E_Decor>::Get() {
    return kNames;
}

namespace game {

std::string_view E_DecorName(E_Decor value) {
    for (const auto& [name, v] : kNames) {
        if (v == value) return name;
    }
    return "unnamed";
}

}  // namespace game
