/*
 * Turns JSON values into engine fields and resolves the references between objects. Plain values
 * such as vectors, colours and curves are parsed at once and written only when the whole value is
 * valid. A reference is only checked for form at first; its lookup is queued on the LoadContext
 * and runs in RunDeferred, which must therefore come after the object tree is built and the root
 * or scene roots are set. Until then the fields being filled must stay at the same address,
 * because the queued actions hold references to them.
 */
#include "engine/scene/FieldLoad.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <cmath>

namespace eng {

// Empty parts are left out. A field follows its component with a dot, but with no component set it
// is joined by ": " like the other parts.
std::string LoadContext::Location() const {
    std::string s = file_;
    if (!object_.empty()) s += ": " + object_;
    if (!component_.empty()) s += ": " + component_;
    if (!field_.empty()) s += (component_.empty() ? ": " : ".") + field_;
    return s;
}

// Errors are logged and counted for errorCount; warnings are only logged.
void LoadContext::Error(std::string_view message) {
    ++errors_;
    Log::Error(Location() + ": " + std::string(message));
}

void LoadContext::Warning(std::string_view message) {
    Log::Warning(Location() + ": " + std::string(message));
}

void LoadContext::RunDeferred() {
    // Deferred actions may defer more (nested structs); run until none remain.
    while (!deferred_.empty()) {
        // The list is moved out first because an action may call Defer, and growing the vector
        // being looped over would invalidate the loop.
        auto batch = std::move(deferred_);
        deferred_.clear();
        for (auto& action : batch)
            action();
    }
}

bool LoadContext::ParseReference(std::string_view text, std::string& path, std::string& type) {
    if (text.empty() || text.front() != '@') return false;
    text.remove_prefix(1);
    size_t colon = text.find(':');
    // With no colon the count is npos, so the rest of the text is the path. "@" alone gives an
    // empty path, and "@a:" is refused because a colon must be followed by a type.
    path = std::string(text.substr(0, colon));
    type = colon == std::string_view::npos ? std::string() : std::string(text.substr(colon + 1));
    return colon == std::string_view::npos || !type.empty();
}

GameObject* LoadContext::ResolveObject(std::string_view path) const {
    // A set root takes precedence over the scene roots, and paths are then relative to it, with
    // the empty path meaning the root itself.
    if (root_) {
        if (path.empty()) return root_;
        Transform* t = root_->transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    }
    if (!sceneRoots_ || path.empty()) return nullptr;
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    // For "A/B/C" the root must be named "A" and "B/C" is searched below it. Root names may
    // repeat: if one "A" has no "B/C", the next "A" is tried.
    for (GameObject* r : *sceneRoots_) {
        if (r->name() != first) continue;
        if (slash == std::string_view::npos) return r;
        Transform* t = r->transform().Find(path.substr(slash + 1));
        if (t) return &t->gameObject();
    }
    return nullptr;
}

Component* LoadContext::ResolveComponent(GameObject* object, std::string_view type,
                                         const std::function<bool(Component*)>& accepts) const {
    if (!object) return nullptr;
    for (const auto& c : object->components()) {
        // Removed components may still be in the list, so they are passed over. The C++ type test
        // comes first, then the registered name if one was given; an unregistered name matches
        // nothing.
        if (c->removed() || !accepts(c.get())) continue;
        if (!type.empty() && !engine_.registry().IsA(type, c.get())) continue;
        return c.get();
    }
    return nullptr;
}

namespace detail {

bool LoadFloats(const nlohmann::json& j, float* out, size_t minCount, size_t maxCount,
                size_t& count, std::string& why) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) {
        why = "expected an array of " + std::to_string(minCount) +
              (minCount == maxCount ? "" : " to " + std::to_string(maxCount)) + " numbers";
        return false;
    }
    // Values are collected here first so that a bad element leaves `out` untouched. The buffer
    // limits maxCount to 8; the callers in this file ask for at most 4.
    float tmp[8];
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number() || !std::isfinite(j[i].get<double>())) {
            why = "element " + std::to_string(i) + " is not a finite number";
            return false;
        }
        tmp[i] = j[i].get<float>();
    }
    for (size_t i = 0; i < j.size(); ++i)
        out[i] = tmp[i];
    count = j.size();
    return true;
}

namespace {

// Common part of the reference fields: a string "@path[:Type]" or null.
bool ParseRefField(const nlohmann::json& j, std::string& path, std::string& type, bool& isNull,
                   std::string& why) {
    isNull = j.is_null();
    if (isNull) return true;
    if (!j.is_string() || !LoadContext::ParseReference(j.get<std::string>(), path, type)) {
        why = "expected a reference \"@path\" or \"@path:Type\", or null";
        return false;
    }
    return true;
}

}  // namespace

bool LoadComponentRef(const nlohmann::json& j, LoadContext& ctx, std::string& why,
                      std::function<bool(Component*)> accepts,
                      std::function<void(Component*)> assign) {
    std::string path, type;
    bool isNull = false;
    if (!ParseRefField(j, path, type, isNull, why)) return false;
    if (isNull) {
        assign(nullptr);
        return true;
    }
    // The location is taken now, since the context will have moved on to other fields by the time
    // the action runs.
    std::string where = ctx.Location();
    ctx.Defer([&ctx, path, type, where, accepts, assign] {
        GameObject* object = ctx.ResolveObject(path);
        Component* c = ctx.ResolveComponent(object, type, accepts);
        // When nothing matches, `assign` is not called and the field keeps its value, unlike
        // object references, which become null.
        if (!c) {
            Log::Error(where + ": dangling reference '@" + path + (type.empty() ? "" : ":" + type) +
                       "'" + (object ? " (no matching component)" : " (no such object)"));
            return;
        }
        assign(c);
    });
    return true;
}

}  // namespace detail

bool FieldTraits<Vec2>::Load(const nlohmann::json& j, Vec2& out, LoadContext&, std::string& why) {
    float v[2];
    size_t n = 0;
    if (!detail::LoadFloats(j, v, 2, 2, n, why)) return false;
    out = {v[0], v[1]};
    return true;
}

bool FieldTraits<Vec3>::Load(const nlohmann::json& j, Vec3& out, LoadContext&, std::string& why) {
    // Two numbers are enough: [3, 4] loads as (3, 4, 0).
    float v[3] = {0, 0, 0};
    size_t n = 0;
    if (!detail::LoadFloats(j, v, 2, 3, n, why)) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

bool FieldTraits<Quat>::Load(const nlohmann::json& j, Quat& out, LoadContext&, std::string& why) {
    if (j.is_number()) {
        out = Quat::FromEulerZ(j.get<float>());
        return true;
    }
    float v[4];
    size_t n = 0;
    if (!detail::LoadFloats(j, v, 4, 4, n, why)) {
        // Replaces the array message, since a plain number is accepted too.
        why = "expected an angle in degrees or [x, y, z, w]";
        return false;
    }
    out = Quat::Normalized(v[0], v[1], v[2], v[3]);
    return true;
}

bool FieldTraits<Color>::Load(const nlohmann::json& j, Color& out, LoadContext&, std::string& why) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            // Alpha starts at 255, so "#ff8000" is opaque: its three pairs give 255, 128 and 0,
            // and dividing by 255 gives about (1, 0.5, 0, 1).
            unsigned parts[4] = {0, 0, 0, 255};
            bool ok = true;
            for (size_t i = 0; i < (s.size() - 1) / 2; ++i) {
                char* end = nullptr;
                std::string hex = s.substr(1 + 2 * i, 2);
                parts[i] = static_cast<unsigned>(std::strtoul(hex.c_str(), &end, 16));
                // Parsing must reach the end of the pair; "x4" stops at its first character and
                // the colour is refused.
                ok = ok && end && *end == '\0';
            }
            if (ok) {
                out = {parts[0] / 255.0f, parts[1] / 255.0f, parts[2] / 255.0f, parts[3] / 255.0f};
                return true;
            }
        }
        why = "expected \"#rrggbb\" or \"#rrggbbaa\"";
        return false;
    }
    // Alpha stays 1 when only three numbers are given.
    float v[4] = {1, 1, 1, 1};
    size_t n = 0;
    if (!detail::LoadFloats(j, v, 3, 4, n, why)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

bool FieldTraits<Curve>::Load(const nlohmann::json& j, Curve& out, LoadContext&, std::string& why) {
    const nlohmann::json& keys = j.is_object() && j.contains("keys") ? j["keys"] : j;
    if (!keys.is_array()) {
        why = "expected a list of keys [time, value] or [time, value, in, out]";
        return false;
    }
    std::vector<CurveKey> parsed;
    for (size_t i = 0; i < keys.size(); ++i) {
        float v[4];
        size_t n = 0;
        // LoadFloats allows 2 to 4 numbers, but three would give an in tangent without an out
        // tangent, so that count is refused here.
        if (!detail::LoadFloats(keys[i], v, 2, 4, n, why) || n == 3) {
            why = "key " + std::to_string(i) + ": expected [time, value] or [time, value, in, out]";
            return false;
        }
        // Tangents stay unset for a [time, value] key.
        CurveKey k{v[0], v[1], std::nullopt, std::nullopt};
        if (n == 4) {
            k.inTangent = v[2];
            k.outTangent = v[3];
        }
        parsed.push_back(k);
    }
    // Keys are handed over only after all have parsed, so one bad key leaves the old curve in
    // place.
    out.SetKeys(std::move(parsed));
    return true;
}

namespace {

// Object and transform references: "@path" resolved once the tree exists,
// then handed to `assign` (null when the object is missing, which is logged).
bool LoadObjectRef(const nlohmann::json& j, LoadContext& ctx, std::string& why,
                   std::function<void(GameObject*)> assign) {
    std::string path, type;
    bool isNull = false;
    if (!detail::ParseRefField(j, path, type, isNull, why)) return false;
    if (isNull) {
        assign(nullptr);
        return true;
    }
    std::string where = ctx.Location();
    ctx.Defer([&ctx, path, where, assign] {
        GameObject* object = ctx.ResolveObject(path);
        if (!object) Log::Error(where + ": dangling reference '@" + path + "' (no such object)");
        // Called even when the object is missing, so a dangling reference clears the field.
        assign(object);
    });
    return true;
}

}  // namespace

bool FieldTraits<GameObject*>::Load(const nlohmann::json& j, GameObject*& out, LoadContext& ctx,
                                    std::string& why) {
    return LoadObjectRef(j, ctx, why, [&out](GameObject* o) { out = o; });
}

bool FieldTraits<Transform*>::Load(const nlohmann::json& j, Transform*& out, LoadContext& ctx,
                                   std::string& why) {
    // The transform is taken from the resolved object, so the same "@path" text serves both kinds
    // of field.
    return LoadObjectRef(j, ctx, why,
                         [&out](GameObject* o) { out = o ? &o->transform() : nullptr; });
}

}  // namespace eng
