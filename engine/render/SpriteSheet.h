#pragma once

#include "engine/render/Sprite.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

namespace eng {

// How a sprite is cut from its texture, as read from a sidecar file.
struct SpriteParams {
    Rect rect;  // texture pixels from the top-left; empty: the whole texture
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    SpriteBorder border;
    bool operator==(const SpriteParams&) const = default;
};

// The sidecar <path>.sprite.json of a texture:
//   { "pixelsPerUnit": 100, "pivot": [0.5, 0.5], "border": [l, b, r, t],
//     "rect": [x, y, w, h], "sprites": { "name": { "rect": [...], ... } } }
// Named sprites take the sheet's pixelsPerUnit unless they give their own.
struct SpriteSheet {
    SpriteParams main;
    std::map<std::string, SpriteParams, std::less<>> sprites;
    // One line per bad value; the value keeps its default.
    std::vector<std::string> errors;
};

// Pure: reads a sidecar against a texture of the given size.
SpriteSheet ParseSpriteSheet(const nlohmann::json& j, int textureWidth, int textureHeight);

}  // namespace eng
