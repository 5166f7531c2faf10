#pragma once

#include "engine/scene/FieldLoad.h"

#include <span>
#include <string_view>
#include <utility>

namespace game {

// The decor level's tools; each panel serves one, and c_panel is indexed by it.
enum class E_Decor {
    disk = 0,   // rims
    paint = 1,  // colours
    decor = 2,  // stickers and ornaments
};

inline constexpr int kDecorCount = 3;

// "disk", or "unnamed" for a value without a name.
std::string_view E_DecorName(E_Decor value);

}  // namespace game

template <>
struct eng::EnumNames<game::E_Decor> {
    static constexpr bool defined = true;
    static std::span<const std::pair<std::string_view, game::E_Decor>> Get();
};
