#pragma once

#include "engine/scene/FieldLoad.h"

#include <span>
#include <string_view>
#include <utility>

namespace game {

// Action codes of the game buttons; the values are stored in scene data.
enum class E_Button {
    quit = 0,
    rate = 1,
    arrowChoiseLeft = 3,
    arrowChoiseRight = 4,
    backMeny = 5,
    backGarage = 6,
    next = 7,
    start = 8,
    diski = 9,
    paint = 10,
    decor = 11,
    restart = 12,
    buyCar = 21,
};

// "backMeny", or the number for a value without a name.
std::string_view E_ButtonName(E_Button value);

}  // namespace game

template <>
struct eng::EnumNames<game::E_Button> {
    static constexpr bool defined = true;
    static std::span<const std::pair<std::string_view, game::E_Button>> Get();
};
