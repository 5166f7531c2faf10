#pragma once

#include "engine/core/Curve.h"
#include "engine/render/Sprite.h"
#include "engine/scene/FieldLoad.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// What an animation track drives on the object at its path.
enum class AnimProperty {
    PositionX,
    PositionY,
    PositionZ,  // local position
    ScaleX,
    ScaleY,
    ScaleZ,     // local scale
    RotationZ,  // local angle about z, degrees
    ColorR,
    ColorG,
    ColorB,
    ColorA,  // the sprite renderer's colour
};

// Pure: "position.x" -> PositionX; false for an unknown name.
bool ParseAnimProperty(std::string_view name, AnimProperty& out);

struct AnimTrack {
    std::string path;  // "" is the animator's own object, "Face/Eyes" a descendant
    AnimProperty property = AnimProperty::PositionX;
    Curve curve;
};

struct SpriteKey {
    float time = 0;
    std::shared_ptr<Sprite> sprite;
};

struct SpriteTrack {
    std::string path;
    std::vector<SpriteKey> keys;  // by time
};

struct AnimClip {
    float length = 1;
    bool loop = false;
    std::vector<AnimTrack> tracks;
    std::vector<SpriteTrack> sprites;
};

struct AnimState {
    std::string name;
    AnimClip clip;
    float speed = 1;
    // Where a clip that does not loop goes when it ends; empty: it holds.
    std::string next;
};

struct AnimTransition {
    std::string from;  // a state name, or "*" for any state
    std::string trigger;
    std::string to;
};

// States, their clips and the transitions on named triggers, read from
// <path>.controller.json (see docs/engine-drawing.md). Immutable; animators
// share it.
struct AnimatorController {
    std::string name;
    std::vector<AnimState> states;
    std::vector<AnimTransition> transitions;
    int defaultState = 0;

    int FindState(std::string_view name) const;
};

struct AnimatorControllerParse {
    std::shared_ptr<AnimatorController> controller;  // null when unusable
    std::vector<std::string> errors;
};

// Pure apart from `loadSprite`, which turns sprite paths into sprites.
AnimatorControllerParse ParseAnimatorController(
    const nlohmann::json& j, const std::string& name,
    const std::function<std::shared_ptr<Sprite>(const std::string&)>& loadSprite);

// Scene data names a controller by resource path ("Cars/Face"); null clears it.
template <>
struct FieldTraits<std::shared_ptr<AnimatorController>> {
    static bool Load(const nlohmann::json& j, std::shared_ptr<AnimatorController>& out,
                     LoadContext& ctx, std::string& why);
};

}  // namespace eng
