/*
 * Turns parsed JSON into live game objects. BuildTemplate and BuildScene each open a LoadContext,
 * build the tree through BuildObject, then give the context its root or roots and run the deferred
 * work last. BuildObject makes plain entries itself and passes "template" entries to
 * BuildInstance, which calls back into BuildObject with a context of its own, so the two recurse
 * into each other under one depth limit. Bad data is reported through the context and that part is
 * skipped. Components are attached without their creation hook and gathered in created_.
 */
#include "engine/scene/TemplateLoader.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/FieldLoad.h"

namespace eng {
namespace {

// Children and nested templates both count as levels. Depths 0 to 32 are built and 33 is refused,
// which ends the recursion of a template that contains itself.
constexpr int kMaxDepth = 32;

}  // namespace

// Deferred work runs only once the tree is complete and the context knows its root, so it can
// reach objects that stand later in the file than the field that asked for them.
GameObject* TemplateLoader::BuildTemplate(const nlohmann::json& tpl, const std::string& file,
                                          Transform* parent) {
    LoadContext ctx(engine_, file);
    GameObject* root = BuildObject(tpl, parent, ctx, 0);
    if (root) {
        ctx.SetRoot(root);
        ctx.RunDeferred();
    }
    return root;
}

// All roots share one context, and the deferred work waits until the last of them is built. An
// entry that fails is left out and the others are still built, so the result may be shorter than
// the "objects" array.
std::vector<GameObject*> TemplateLoader::BuildScene(const nlohmann::json& scene,
                                                    const std::string& file) {
    // Declared before ctx, which receives its address below, so the vector outlives the context.
    std::vector<GameObject*> roots;
    LoadContext ctx(engine_, file);
    if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array()) {
        ctx.Error("a scene must be an object with an \"objects\" array");
        return roots;
    }
    for (const auto& node : scene["objects"]) {
        if (GameObject* o = BuildObject(node, nullptr, ctx, 0)) roots.push_back(o);
    }
    ctx.SetSceneRoots(&roots);
    ctx.RunDeferred();
    return roots;
}

// Each key is optional, and every value starts from the object's present one. A key that is absent
// leaves the object as it was, which lets BuildInstance call this on a finished template root and
// change just what the instance names.
void TemplateLoader::ApplyPose(const nlohmann::json& node, GameObject& object, LoadContext& ctx) {
    std::string why;
    // Returns false without an error for an absent key, and false with an error for a value that
    // does not load; in both cases the caller skips its setter. The type of value selects the
    // FieldTraits that does the parsing.
    auto read = [&](const char* key, auto& value) {
        if (!node.contains(key)) return false;
        ctx.SetField(key);
        bool ok = FieldTraits<std::decay_t<decltype(value)>>::Load(node[key], value, ctx, why);
        if (!ok) ctx.Error(why);
        ctx.SetField("");
        return ok;
    };
    Transform& t = object.transform();
    Vec3 position = t.localPosition();
    if (read("position", position)) t.SetLocalPosition(position);
    Quat rotation = t.localRotation();
    if (read("rotation", rotation)) t.SetLocalRotation(rotation);
    // A single number scales all axes alike: 2 becomes {2, 2, 2}.
    if (node.contains("scale") && node["scale"].is_number()) {
        float s = node["scale"].get<float>();
        t.SetLocalScale({s, s, s});
    } else {
        Vec3 scale = t.localScale();
        // With two numbers, z starts from 1 rather than from the object's present z, which on an
        // instance is the template's.
        if (node.contains("scale") && node["scale"].is_array() && node["scale"].size() == 2) {
            scale.z = 1;
        }
        if (read("scale", scale)) t.SetLocalScale(scale);
    }
    if (node.contains("tag")) {
        if (node["tag"].is_string()) {
            object.SetTag(node["tag"].get<std::string>());
        } else {
            ctx.Error("tag must be a string");
        }
    }
    int layer = object.layer();
    if (read("layer", layer)) object.SetLayer(layer);
    bool active = object.activeSelf();
    if (read("active", active)) object.SetActive(active);
}

// Entries are handled in array order, which is also their order in created_. A bad entry is
// reported and skipped without stopping the rest.
void TemplateLoader::AddComponents(const nlohmann::json& list, GameObject& object,
                                   LoadContext& ctx) {
    if (!list.is_array()) {
        ctx.Error("\"components\" must be an array");
        return;
    }
    for (const auto& entry : list) {
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            ctx.Error("a component entry needs a \"type\" string");
            continue;
        }
        std::string type = entry["type"].get<std::string>();
        // Set before Create so that the error for an unknown type is reported under that type;
        // both ways out of the loop body below clear it again.
        ctx.SetComponent(type);
        auto component = engine_.registry().Create(type);
        if (!component) {
            ctx.Error("unknown component type; skipped");
            ctx.SetComponent("");
            continue;
        }
        // Ownership moves to the object here, so raw and the pointer kept in created_ do not own
        // the component and are good only while the object keeps it.
        Component* raw = object.Attach(std::move(component), /*create=*/false);
        created_.push_back(raw);
        if (entry.contains("enabled") && entry["enabled"].is_boolean()) {
            raw->SetEnabled(entry["enabled"].get<bool>());
        }
        if (entry.contains("fields"))
            engine_.registry().LoadFields(type, *raw, entry["fields"], ctx);
        ctx.SetComponent("");
    }
}

// The order matters: the template is built and its deferred work done in its own context, then the
// name, pose and "set" changes of the outer file go on top and win.
GameObject* TemplateLoader::BuildInstance(const nlohmann::json& node, Transform* parent,
                                          LoadContext& ctx, int depth) {
    if (!node["template"].is_string()) {
        ctx.Error("\"template\" must be a resource path");
        return nullptr;
    }
    std::string path = node["template"].get<std::string>();
    // This shared pointer keeps the parsed template alive during the build, even if the cache is
    // cleared meanwhile.
    auto tpl = engine_.resources().LoadTemplate(path);
    if (!tpl) {
        ctx.Error("template '" + path + "' could not be loaded; skipped");
        return nullptr;
    }
    LoadContext inner(engine_, path);
    GameObject* root = BuildObject(*tpl, parent, inner, depth + 1);
    if (!root) return nullptr;
    inner.SetRoot(root);
    // Must come before the changes below, or deferred work of the template could overwrite them.
    inner.RunDeferred();

    if (node.contains("name") && node["name"].is_string())
        root->SetName(node["name"].get<std::string>());
    ApplyPose(node, *root, ctx);
    if (node.contains("set")) {
        const auto& set = node["set"];
        if (!set.is_object()) {
            ctx.Error("\"set\" must be an object of \"path:Type\" -> fields");
        } else {
            // Changes are read in the outer file's context: references in them
            // point into the outer file.
            for (auto it = set.begin(); it != set.end(); ++it) {
                std::string refPath, type;
                std::string key = it.key();
                // The last colon splits the key, so the path itself may hold colons.
                // "Body:SpriteRenderer" gives "Body" and "SpriteRenderer"; ":SpriteRenderer" gives
                // an empty path, which means the root.
                size_t colon = key.rfind(':');
                if (colon == std::string::npos) {
                    ctx.Error("\"set\" key '" + key + "' must be \"path:Type\"");
                    continue;
                }
                refPath = key.substr(0, colon);
                type = key.substr(colon + 1);
                GameObject* target = refPath.empty() ? root : root->Find(refPath);
                Component* c = nullptr;
                if (target) {
                    for (const auto& comp : target->components()) {
                        // The first match wins, so when an object has several components of a
                        // type, the later ones cannot be reached by a "set" key.
                        if (engine_.registry().IsA(type, comp.get())) {
                            c = comp.get();
                            break;
                        }
                    }
                }
                if (!c) {
                    ctx.Error("\"set\" target '" + key + "' not found in template '" + path + "'");
                    continue;
                }
                ctx.SetComponent(type);
                engine_.registry().LoadFields(type, *c, it.value(), ctx);
                ctx.SetComponent("");
            }
        }
    }
    return root;
}

// Null means the entry was too deep, was not an object, or was an instance that failed. Other
// errors are reported and the object is still returned, with the bad part left out.
GameObject* TemplateLoader::BuildObject(const nlohmann::json& node, Transform* parent,
                                        LoadContext& ctx, int depth) {
    if (depth > kMaxDepth) {
        ctx.Error("templates nested too deeply (a template that contains itself?)");
        return nullptr;
    }
    if (!node.is_object()) {
        ctx.Error("an object entry must be a JSON object");
        return nullptr;
    }
    // An instance entry is handled there completely; "components" and "children" beside "template"
    // are not read.
    if (node.contains("template")) return BuildInstance(node, parent, ctx, depth);

    std::string name = "Object";
    if (node.contains("name")) {
        if (node["name"].is_string()) {
            name = node["name"].get<std::string>();
        } else {
            ctx.Error("name must be a string");
        }
    }
    GameObject* object = engine_.CreateObject(name, parent);
    ctx.SetObject(object->Path());
    ApplyPose(node, *object, ctx);
    if (node.contains("components")) AddComponents(node["components"], *object, ctx);
    if (node.contains("children")) {
        if (!node["children"].is_array()) {
            ctx.Error("\"children\" must be an array");
        } else {
            for (const auto& child : node["children"]) {
                BuildObject(child, &object->transform(), ctx, depth + 1);
                // Building a child ends by clearing the context's object, so this object's path is
                // put back before the next child.
                ctx.SetObject(object->Path());
            }
        }
    }
    ctx.SetObject("");
    return object;
}

}  // namespace eng
