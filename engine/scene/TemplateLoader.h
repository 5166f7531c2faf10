#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace eng {

class Component;
class Engine;
class GameObject;
class LoadContext;
class Transform;

// Builds scene objects from data. An object entry:
//
//   { "name": "Quit", "tag": "Input", "layer": 0, "active": true,
//     "position": [x, y, z], "rotation": degrees | [x, y, z, w], "scale": s | [x, y, z],
//     "components": [ { "type": "C_Button", "fields": { "e_enum": 0, "mt_trans": "@" } } ],
//     "children": [ ... ] }
//
// or an instance of another template, with optional changes to its fields:
//
//   { "template": "Cars/Car", "name": "Car_1", "position": [...],
//     "set": { "Body:SpriteRenderer": { "color": "#ff0000" } } }
//
// A scene file is { "objects": [ ...root entries... ] }.
class TemplateLoader {
public:
    explicit TemplateLoader(Engine& engine) : engine_(engine) {}

    // Builds one template under `parent`; null on a fatal error (logged).
    GameObject* BuildTemplate(const nlohmann::json& tpl, const std::string& file,
                              Transform* parent);
    // Builds every root of a scene file.
    std::vector<GameObject*> BuildScene(const nlohmann::json& scene, const std::string& file);

    // Components made so far, in creation order, waiting for their creation hook.
    const std::vector<Component*>& created() const { return created_; }

private:
    GameObject* BuildObject(const nlohmann::json& node, Transform* parent, LoadContext& ctx,
                            int depth);
    GameObject* BuildInstance(const nlohmann::json& node, Transform* parent, LoadContext& ctx,
                              int depth);
    void ApplyPose(const nlohmann::json& node, GameObject& object, LoadContext& ctx);
    void AddComponents(const nlohmann::json& list, GameObject& object, LoadContext& ctx);

    Engine& engine_;
    std::vector<Component*> created_;
};

}  // namespace eng
