#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "service/ui/AView.h"

#include <string>

namespace service {

// A top-level service screen, built from its template under
// "Zelo/UI/Layouts/" on first use and then kept, hidden, for the run.
class ALayout : public AView {
public:
    static constexpr const char* kLayoutsPath = "Zelo/UI/Layouts/";

    virtual void Show();

    // Builds "Zelo/UI/Layouts/" + pathFull at the parent's world position plus
    // (0, 0, positionZ), as a child of the parent (the service camera when
    // null), every object on the parent's layer; answers its T. Null, logged,
    // when the template is missing or has no T (what was built goes again).
    template <class T>
    static T* CreateLayout(const std::string& pathFull, float positionZ,
                           eng::Transform* parent = nullptr) {
        eng::GameObject* root = Instantiate(pathFull, positionZ, parent);
        if (!root) return nullptr;
        if (T* layout = root->GetComponent<T>()) return layout;
        Discard(*root, pathFull);
        return nullptr;
    }

    // Puts an object and everything under it on one layer.
    static void SetLayerDeep(eng::GameObject& object, int layer);

private:
    static eng::GameObject* Instantiate(const std::string& pathFull, float positionZ,
                                        eng::Transform* parent);
    static void Discard(eng::GameObject& root, const std::string& pathFull);
};

}  // namespace service
