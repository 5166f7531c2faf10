/*
 * Ties button actions to their text names through one table, which serves both the eng::EnumNames
 * lookup and E_ButtonName.
 */
#include "game/core/E_Button.h"

namespace {

// A new E_Button value needs a row here; without one Get() does not list it and E_ButtonName
// answers "unnamed".
constexpr std::pair<std::string_view, game::E_Button> kNames[] = {
    {"quit", game::E_Button::quit},
    {"rate", game::E_Button::rate},
    {"arrowChoiseLeft", game::E_Button::arrowChoiseLeft},
    {"arrowChoiseRight", game::E_Button::arrowChoiseRight},
    {"backMeny", game::E_Button::backMeny},
    {"backGarage", game::E_Button::backGarage},
    {"next", game::E_Button::next},
    {"start", game::E_Button::start},
    {"diski", game::E_Button::diski},
    {"paint", game::E_Button::paint},
    {"decor", game::E_Button::decor},
    {"restart", game::E_Button::restart},
    {"buyCar", game::E_Button::buyCar},
};

}  // namespace

// The span points at static data, so it may be kept.
std::span<const std::pair<std::string_view, game::E_Button>> eng::EnumNames<game::E_Button>::Get() {
    return kNames;
}

namespace game {

std::string_view E_ButtonName(E_Button value) {
    for (const auto& [name, v] : kNames) {
        if (v == value) return name;
    }
    return "unnamed";
}

}  // namespace game
