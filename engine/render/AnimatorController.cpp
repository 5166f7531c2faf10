/*
 * Builds an AnimatorController from JSON, reporting problems as a list of messages instead of
 * stopping at the first. ParseAnimatorController reads the states, with ParseClip filling each
 * clip, and only then checks next, defaultState and transitions, since these refer to states by
 * name and may point at any of them. Bad pieces are dropped or left at their defaults, and the
 * controller stays null only when no state is usable. The Animator enters states through these
 * names without checking the lookup again, so links that do not resolve must be removed here.
 */
#include "engine/render/AnimatorController.h"

#include "engine/core/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/scene/ResourceField.h"

#include <algorithm>
#include <cmath>

namespace eng {

// Exact, case-sensitive match against the table; on an unknown name, out is left untouched.
bool ParseAnimProperty(std::string_view name, AnimProperty& out) {
    static constexpr std::pair<std::string_view, AnimProperty> kNames[] = {
        {"position.x", AnimProperty::PositionX}, {"position.y", AnimProperty::PositionY},
        {"position.z", AnimProperty::PositionZ}, {"scale.x", AnimProperty::ScaleX},
        {"scale.y", AnimProperty::ScaleY},       {"scale.z", AnimProperty::ScaleZ},
        {"rotation", AnimProperty::RotationZ},   {"color.r", AnimProperty::ColorR},
        {"color.g", AnimProperty::ColorG},       {"color.b", AnimProperty::ColorB},
        {"color.a", AnimProperty::ColorA},
    };
    for (const auto& [n, p] : kNames) {
        if (n == name) {
            out = p;
            return true;
        }
    }
    return false;
}

// Returns the index of the first state with this name, or -1. Callers must test for -1 before
// using the result as an index, unless the name was already checked when the controller was
// parsed.
int AnimatorController::FindState(std::string_view n) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == n) return static_cast<int>(i);
    }
    return -1;
}

namespace {

// Null when absent; keeps lookups free of iterator juggling.
const nlohmann::json* Member(const nlohmann::json& j, const char* key) {
    return j.is_object() && j.contains(key) ? &j.at(key) : nullptr;
}

bool Finite(const nlohmann::json& v) {
    return v.is_number() && std::isfinite(v.get<double>());
}

// Fills clip from j and appends any problem to errors, each prefixed with where so that the
// message tells which state it came from. A bad length or loop keeps the clip's default, and a bad
// track is skipped without losing the others.
void ParseClip(const nlohmann::json& j, const std::string& where, AnimClip& clip,
               std::vector<std::string>& errors,
               const std::function<std::shared_ptr<Sprite>(const std::string&)>& loadSprite) {
    if (!j.is_object()) {
        errors.push_back(where + "clip must be an object");
        return;
    }
    if (const nlohmann::json* it = Member(j, "length")) {
        if (Finite(*it) && it->get<double>() > 0) {
            clip.length = it->get<float>();
        } else {
            errors.push_back(where + "length must be a number above 0");
        }
    }
    if (const nlohmann::json* it = Member(j, "loop")) {
        if (it->is_boolean()) {
            clip.loop = it->get<bool>();
        } else {
            errors.push_back(where + "loop must be true or false");
        }
    }
    if (const nlohmann::json* it = Member(j, "tracks"); it && it->is_array()) {
        for (size_t i = 0; i < it->size(); ++i) {
            const auto& t = (*it)[i];
            std::string tw = where + "tracks[" + std::to_string(i) + "]: ";
            AnimTrack track;
            // The order of these tests matters: looking up a missing key on a const JSON object
            // with [] is undefined, so contains must come before it.
            if (!t.is_object() || !t.contains("property") || !t["property"].is_string() ||
                !ParseAnimProperty(t["property"].get<std::string>(), track.property)) {
                errors.push_back(
                    tw + "needs a known property (position.x, scale.y, rotation, color.a ...)");
                continue;
            }
            if (t.contains("path")) {
                if (!t["path"].is_string()) {
                    errors.push_back(tw + "path must be a string");
                    continue;
                }
                track.path = t["path"].get<std::string>();
            }
            std::vector<CurveKey> keys;
            const nlohmann::json* ks = t.contains("keys") ? &t["keys"] : nullptr;
            // A missing, non-array or empty key list is an error, so an accepted track has at
            // least one key.
            bool ok = ks && ks->is_array() && !ks->empty();
            for (size_t k = 0; ok && k < ks->size(); ++k) {
                const auto& key = (*ks)[k];
                // A key needs a time and a value; further elements are ignored, unlike in sprite
                // keys, which must have exactly two.
                if (!key.is_array() || key.size() < 2 || !Finite(key[0]) || !Finite(key[1])) {
                    ok = false;
                    break;
                }
                keys.push_back({key[0].get<float>(), key[1].get<float>(), {}, {}});
            }
            if (!ok) {
                errors.push_back(tw + "keys must be [[time, value], ...]");
                continue;
            }
            track.curve.SetKeys(std::move(keys));
            clip.tracks.push_back(std::move(track));
        }
    } else if (it) {
        // Reached only when the member is present but not an array; a clip without tracks is
        // valid.
        errors.push_back(where + "tracks must be an array");
    }
    if (const nlohmann::json* it = Member(j, "sprites"); it && it->is_array()) {
        for (size_t i = 0; i < it->size(); ++i) {
            const auto& t = (*it)[i];
            std::string tw = where + "sprites[" + std::to_string(i) + "]: ";
            SpriteTrack track;
            if (!t.is_object() || !t.contains("keys") || !t["keys"].is_array()) {
                errors.push_back(tw + "needs keys [[time, \"sprite path\"], ...]");
                continue;
            }
            if (t.contains("path") && t["path"].is_string())
                track.path = t["path"].get<std::string>();
            bool ok = true;
            for (const auto& key : t["keys"]) {
                if (!key.is_array() || key.size() != 2 || !Finite(key[0]) || !key[1].is_string()) {
                    ok = false;
                    break;
                }
                // Sprites load while the keys are still being checked, so those ahead of a
                // malformed key are loaded even though the track is then dropped.
                track.keys.push_back({key[0].get<float>(), loadSprite(key[1].get<std::string>())});
            }
            // An empty array passes the loop with ok still true, so it is caught here.
            // Animator::Apply takes the front key without testing for one.
            if (!ok || track.keys.empty()) {
                errors.push_back(tw + "keys must be [[time, \"sprite path\"], ...]");
                continue;
            }
            // Animator::Apply scans for the last key at or before the current time, which needs
            // ascending order. The stable sort keeps keys with equal times in file order, so the
            // later one in the file is shown.
            std::stable_sort(
                track.keys.begin(), track.keys.end(),
                [](const SpriteKey& a, const SpriteKey& b) { return a.time < b.time; });
            clip.sprites.push_back(std::move(track));
        }
    } else if (it) {
        errors.push_back(where + "sprites must be an array");
    }
}

}  // namespace

// Returns the controller together with the messages gathered on the way. Errors do not mean
// failure: a controller can come back with some of its parts left out, so callers must look at the
// pointer to know whether there is one.
AnimatorControllerParse ParseAnimatorController(
    const nlohmann::json& j, const std::string& name,
    const std::function<std::shared_ptr<Sprite>(const std::string&)>& loadSprite) {
    AnimatorControllerParse out;
    if (!j.is_object() || !j.contains("states") || !j["states"].is_object() ||
        j["states"].empty()) {
        out.errors.push_back("a controller needs \"states\": { \"Name\": { \"clip\": {...} } }");
        return out;
    }
    auto c = std::make_shared<AnimatorController>();
    c->name = name;
    // nlohmann::json keeps object members sorted by key, so states are stored by name and not in
    // file order: "Idle" comes before "Walk" however they were written.
    for (auto it = j["states"].begin(); it != j["states"].end(); ++it) {
        AnimState s;
        s.name = it.key();
        std::string where = "states." + s.name + ": ";
        if (!it->is_object()) {
            out.errors.push_back(where + "must be an object");
            continue;
        }
        // A state without a clip is accepted and keeps the default one, and errors inside a clip
        // do not remove the state.
        if (it->contains("clip")) ParseClip((*it)["clip"], where, s.clip, out.errors, loadSprite);
        if (it->contains("speed")) {
            if (Finite((*it)["speed"])) {
                s.speed = (*it)["speed"].get<float>();
            } else {
                out.errors.push_back(where + "speed must be a number");
            }
        }
        if (it->contains("next")) {
            if ((*it)["next"].is_string()) {
                s.next = (*it)["next"].get<std::string>();
            } else {
                out.errors.push_back(where + "next must be a state name");
            }
        }
        c->states.push_back(std::move(s));
    }
    // Happens when every entry under "states" was something other than an object.
    if (c->states.empty()) {
        out.errors.push_back("no usable state");
        return out;
    }
    // A second pass, because next may name a state that is read later than its own. An unknown
    // name is cleared, after which a non-looping state simply holds its last pose.
    for (AnimState& s : c->states) {
        if (!s.next.empty() && c->FindState(s.next) < 0) {
            out.errors.push_back("states." + s.name + ": next names no state '" + s.next + "'");
            s.next.clear();
        }
    }
    if (const nlohmann::json* it = Member(j, "defaultState")) {
        // A value that is not a string takes the same path as an unknown name.
        int idx = it->is_string() ? c->FindState(it->get<std::string>()) : -1;
        if (idx < 0) {
            out.errors.push_back("defaultState names no state; using the first");
        } else {
            c->defaultState = idx;
        }
    }
    if (const nlohmann::json* it = Member(j, "transitions")) {
        if (!it->is_array()) {
            out.errors.push_back("transitions must be an array");
        } else {
            for (size_t i = 0; i < it->size(); ++i) {
                const auto& t = (*it)[i];
                std::string where = "transitions[" + std::to_string(i) + "]: ";
                // Gives an empty string for a missing or non-string member, or when the entry is
                // not an object, so one check below covers all these cases.
                auto str = [&](const char* key) {
                    return t.is_object() && t.contains(key) && t[key].is_string()
                               ? t[key].get<std::string>()
                               : std::string();
                };
                AnimTransition tr{str("from"), str("trigger"), str("to")};
                // Without a from, the transition applies in whatever state is current.
                if (tr.from.empty()) tr.from = "*";
                // The target must exist because Animator::Evaluate passes its index straight to
                // Enter. For example, {"trigger": "jump", "to": "Jump"} is kept as a transition
                // from "*" if a state "Jump" exists, and is otherwise reported and skipped.
                if (tr.trigger.empty() || c->FindState(tr.to) < 0 ||
                    (tr.from != "*" && c->FindState(tr.from) < 0)) {
                    out.errors.push_back(where + "needs a trigger and known from/to states");
                    continue;
                }
                // File order is preserved, and it counts: the Animator takes the first transition
                // that matches.
                c->transitions.push_back(std::move(tr));
            }
        }
    }
    out.controller = std::move(c);
    return out;
}

// Lets a component field, such as the Animator's controller, be filled from JSON. The work is left
// to the shared resource loading, which gets Graphics::LoadController as the way to load this
// type.
bool FieldTraits<std::shared_ptr<AnimatorController>>::Load(
    const nlohmann::json& j, std::shared_ptr<AnimatorController>& out, LoadContext& ctx,
    std::string& why) {
    return LoadResourceField(j, out, ctx, why, "an animator controller", &Graphics::LoadController);
}

}  // namespace eng
