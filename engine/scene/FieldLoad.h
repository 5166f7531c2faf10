#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace eng {

class Component;
class Engine;
class GameObject;
class Transform;

// Where a template or scene is being read from, for error lines, and how
// references inside it are resolved. References are written "@path" (an
// object or its transform) or "@path:Type" (a component of that registered
// type); in a template the path is relative to the template's root ("@" is
// the root), in a scene it starts with a root object's name.
class LoadContext {
public:
    LoadContext(Engine& engine, std::string file) : engine_(engine), file_(std::move(file)) {}

    Engine& engine() const { return engine_; }
    const std::string& file() const { return file_; }
    void SetRoot(GameObject* root) { root_ = root; }
    void SetSceneRoots(const std::vector<GameObject*>* roots) { sceneRoots_ = roots; }

    // "file: Object/Path: Type.field"
    std::string Location() const;
    void SetObject(std::string path) { object_ = std::move(path); }
    void SetComponent(std::string type) { component_ = std::move(type); }
    void SetField(std::string field) { field_ = std::move(field); }
    const std::string& field() const { return field_; }

    void Error(std::string_view message);
    void Warning(std::string_view message);
    int errorCount() const { return errors_; }

    // References are resolved once the whole tree exists.
    void Defer(std::function<void()> action) { deferred_.push_back(std::move(action)); }
    void RunDeferred();

    // Splits "@a/b:Type" into ("a/b", "Type"); false when not a reference.
    static bool ParseReference(std::string_view text, std::string& path, std::string& type);
    GameObject* ResolveObject(std::string_view path) const;
    // The first component on the object that `accepts` takes and, when `type`
    // is given, that is of that registered type.
    Component* ResolveComponent(GameObject* object, std::string_view type,
                                const std::function<bool(Component*)>& accepts) const;

private:
    Engine& engine_;
    std::string file_;
    GameObject* root_ = nullptr;
    const std::vector<GameObject*>* sceneRoots_ = nullptr;
    std::string object_, component_, field_;
    std::vector<std::function<void()>> deferred_;
    int errors_ = 0;
};

// Opt-in names for enumerations in data files ("e_enum": "backMeny").
template <class E>
struct EnumNames {
    static constexpr bool defined = false;
};

template <class T>
class FieldSet;

template <class T>
concept DescribedStruct = requires(FieldSet<T>& f) {
    T::Fields(f);
};

// How one field type is read from JSON. Load answers false with a reason and
// leaves the value as it was.
template <class T, class Enable = void>
struct FieldTraits;

template <>
struct FieldTraits<bool> {
    static bool Load(const nlohmann::json& j, bool& out, LoadContext&, std::string& why) {
        if (j.is_boolean()) {
            out = j.get<bool>();
            return true;
        }
        if (j.is_number_integer() && (j.get<int>() == 0 || j.get<int>() == 1)) {
            out = j.get<int>() == 1;
            return true;
        }
        why = "expected true or false";
        return false;
    }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static bool Load(const nlohmann::json& j, T& out, LoadContext&, std::string& why) {
        if (j.is_number_integer()) {
            if constexpr (std::is_signed_v<T>) {
                auto v = j.get<std::int64_t>();
                if (v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max()) {
                    out = static_cast<T>(v);
                    return true;
                }
            } else {
                if (j.is_number_unsigned() || j.get<std::int64_t>() >= 0) {
                    auto v = j.get<std::uint64_t>();
                    if (v <= std::numeric_limits<T>::max()) {
                        out = static_cast<T>(v);
                        return true;
                    }
                }
            }
            why = "integer out of range";
            return false;
        }
        why = "expected an integer";
        return false;
    }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static bool Load(const nlohmann::json& j, T& out, LoadContext&, std::string& why) {
        if (j.is_number()) {
            out = j.get<T>();
            return true;
        }
        why = "expected a number";
        return false;
    }
};

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static bool Load(const nlohmann::json& j, E& out, LoadContext&, std::string& why) {
        using U = std::underlying_type_t<E>;
        if (j.is_number_integer()) {
            out = static_cast<E>(static_cast<U>(j.get<std::int64_t>()));
            return true;
        }
        if constexpr (EnumNames<E>::defined) {
            if (j.is_string()) {
                auto name = j.get<std::string>();
                for (const auto& [n, v] : EnumNames<E>::Get()) {
                    if (name == n) {
                        out = v;
                        return true;
                    }
                }
                why = "unknown value '" + name + "'";
                return false;
            }
        }
        why = "expected an enumeration value";
        return false;
    }
};

template <>
struct FieldTraits<std::string> {
    static bool Load(const nlohmann::json& j, std::string& out, LoadContext&, std::string& why) {
        if (j.is_string()) {
            out = j.get<std::string>();
            return true;
        }
        why = "expected a string";
        return false;
    }
};

namespace detail {
bool LoadFloats(const nlohmann::json& j, float* out, size_t minCount, size_t maxCount,
                size_t& count, std::string& why);
}

template <>
struct FieldTraits<Vec2> {
    static bool Load(const nlohmann::json& j, Vec2& out, LoadContext&, std::string& why);
};
template <>
struct FieldTraits<Vec3> {
    static bool Load(const nlohmann::json& j, Vec3& out, LoadContext&, std::string& why);
};
// A number is an angle about z in degrees; [x, y, z, w] is normalised.
template <>
struct FieldTraits<Quat> {
    static bool Load(const nlohmann::json& j, Quat& out, LoadContext&, std::string& why);
};
// [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldTraits<Color> {
    static bool Load(const nlohmann::json& j, Color& out, LoadContext&, std::string& why);
};
// [[t, v], [t, v, in, out], ...] or {"keys": [...]}.
template <>
struct FieldTraits<Curve> {
    static bool Load(const nlohmann::json& j, Curve& out, LoadContext&, std::string& why);
};

template <>
struct FieldTraits<GameObject*> {
    static bool Load(const nlohmann::json& j, GameObject*& out, LoadContext& ctx, std::string& why);
};
template <>
struct FieldTraits<Transform*> {
    static bool Load(const nlohmann::json& j, Transform*& out, LoadContext& ctx, std::string& why);
};

namespace detail {
// Shared by every component pointer type: resolves later and assigns through
// `assign`, which answers false when the found component has the wrong type.
bool LoadComponentRef(const nlohmann::json& j, LoadContext& ctx, std::string& why,
                      std::function<bool(Component*)> accepts,
                      std::function<void(Component*)> assign);
}  // namespace detail

template <class T>
struct FieldTraits<T*, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static bool Load(const nlohmann::json& j, T*& out, LoadContext& ctx, std::string& why) {
        return detail::LoadComponentRef(
            j, ctx, why, [](Component* c) { return dynamic_cast<T*>(c) != nullptr; },
            [&out](Component* c) { out = dynamic_cast<T*>(c); });
    }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static bool Load(const nlohmann::json& j, std::vector<T>& out, LoadContext& ctx,
                     std::string& why) {
        if (!j.is_array()) {
            why = "expected an array";
            return false;
        }
        // Every slot keeps its index; a bad element stays default and is logged.
        out.clear();
        out.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            std::string elementWhy;
            if (!FieldTraits<T>::Load(j[i], out[i], ctx, elementWhy)) {
                ctx.Error("element " + std::to_string(i) + ": " + elementWhy);
            }
        }
        return true;
    }
};

template <class T, size_t N>
struct FieldTraits<std::array<T, N>> {
    static bool Load(const nlohmann::json& j, std::array<T, N>& out, LoadContext& ctx,
                     std::string& why) {
        if (!j.is_array() || j.size() > N) {
            why = "expected an array of at most " + std::to_string(N) + " elements";
            return false;
        }
        for (size_t i = 0; i < j.size(); ++i) {
            std::string elementWhy;
            if (!FieldTraits<T>::Load(j[i], out[i], ctx, elementWhy)) {
                ctx.Error("element " + std::to_string(i) + ": " + elementWhy);
            }
        }
        return true;
    }
};

// The list of named fields of a component or plain struct.
//
//   static void Fields(eng::FieldSet<C_Button>& f) {
//       C_Touch::Fields(f);            // base fields (a template in the base)
//       f.Add("e_enum", &C_Button::e_enum);
//   }
template <class T>
class FieldSet {
public:
    template <class M, class C>
    FieldSet& Add(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "member of an unrelated class");
        fields_.push_back(
            {std::move(name),
             [member](T& obj, const nlohmann::json& j, LoadContext& ctx, std::string& why) {
                 return FieldTraits<M>::Load(j, static_cast<C&>(obj).*member, ctx, why);
             }});
        return *this;
    }

    // Reads every field present in `fields` (a JSON object). Unknown names
    // and bad values are logged; the rest of the fields still load.
    void Load(T& obj, const nlohmann::json& fields, LoadContext& ctx) const {
        if (!fields.is_object()) {
            ctx.SetField("");
            ctx.Error("fields must be a JSON object");
            return;
        }
        const std::string outerField = ctx.field();
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            ctx.SetField(outerField.empty() ? it.key() : outerField + "." + it.key());
            const Field* f = FindField(it.key());
            if (!f) {
                ctx.Warning("unknown field");
                continue;
            }
            std::string why;
            if (!f->load(obj, it.value(), ctx, why)) ctx.Error(why);
        }
        ctx.SetField(outerField);
    }

    bool Has(std::string_view name) const { return FindField(name) != nullptr; }
    size_t size() const { return fields_.size(); }

private:
    struct Field {
        std::string name;
        std::function<bool(T&, const nlohmann::json&, LoadContext&, std::string&)> load;
    };
    const Field* FindField(std::string_view name) const {
        for (const auto& f : fields_) {
            if (f.name == name) return &f;
        }
        return nullptr;
    }
    std::vector<Field> fields_;
};

template <DescribedStruct T>
struct FieldTraits<T> {
    static bool Load(const nlohmann::json& j, T& out, LoadContext& ctx, std::string& why) {
        if (!j.is_object()) {
            why = "expected an object";
            return false;
        }
        FieldSet<T> set;
        T::Fields(set);
        std::string outer = ctx.field();
        set.Load(out, j, ctx);
        ctx.SetField(outer);
        return true;
    }
};

}  // namespace eng
