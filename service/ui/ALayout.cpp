/*
 * Builds a screen from a template in two steps: Instantiate creates the object tree, and
 * CreateLayout then looks for the asked type on its root. If the type is missing, Discard logs it
 * and destroys the tree, so the caller gets either a usable screen or null.
 */
#include "service/ui/ALayout.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "service/ui/Layouts.h"

namespace service {

void ALayout::SetLayerDeep(eng::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (eng::Transform* child : object.transform().children())
        SetLayerDeep(child->gameObject(), layer);
}

void ALayout::Show() {
    gameObject().SetActive(true);
}

eng::GameObject* ALayout::Instantiate(const std::string& pathFull, float positionZ,
                                      eng::Transform* parent) {
    // The service camera is needed only when no parent is given; a page built into a screen works
    // without it.
    if (!parent) {
        ILayout* layouts = Layouts::_this();
        eng::Camera* camera = layouts ? layouts->_camera() : nullptr;
        if (!camera) {
            eng::Log::Error("ALayout: CreateLayout: ERROR : no service camera for '" + pathFull +
                            "'");
            return nullptr;
        }
        parent = &camera->transform();
    }
    eng::Engine& engine = parent->gameObject().engine();
    const std::string path = kLayoutsPath + pathFull;
    if (!engine.resources().Exists(path, eng::ResourceKind::Template)) {
        eng::Log::Error("ALayout: CreateLayout: ERROR : no layout template '" + path + "'");
        return nullptr;
    }
    // The offset is added in world axes, so the parent's rotation and scale do not change it: a
    // parent at z -10 with positionZ 5 puts the root at z -5.
    const eng::Vec3 at = parent->position() + eng::Vec3{0, 0, positionZ};
    eng::GameObject* root = engine.Instantiate(path, at, {}, parent);
    // This null is passed on without a log line, unlike the two checks above.
    if (!root) return nullptr;
    // Only the service camera draws the service layer; templates need not
    // repeat it on every object.
    SetLayerDeep(*root, parent->gameObject().layer());
    return root;
}

void ALayout::Discard(eng::GameObject& root, const std::string& pathFull) {
    eng::Log::Error("ALayout: CreateLayout: ERROR : the template '" + std::string(kLayoutsPath) +
                    pathFull + "' has no layout of the asked type");
    root.engine().Destroy(&root);
}

}  // namespace service
