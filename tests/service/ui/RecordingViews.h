/*
 * Supplies layouts and frames that write the calls they receive into a journal, and helpers that
 * put such views and buttons into a scene. Several views can share one journal, so a test can
 * check the order of events between them as well as the events themselves.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "service/ui/AButton.h"
#include "service/ui/AFrame.h"
#include "service/ui/ALayout.h"

#include <string>
#include <vector>

namespace service_ui_test {

// Writes what reaches a view into a shared journal.
template <class Base>
class Recording : public Base {
public:
    // Not owned, so it must outlive the view. While it is null, events are dropped.
    std::vector<std::string>* journal = nullptr;
    std::string name;
    // Returned by ClickTest; a test sets it to false to make the view refuse clicks.
    bool clickTest = true;

    void OnClick(service::AButton& button) override { Note("click " + button.gameObject().name()); }
    void SetLanguage(int languageID) override { Note("lang " + std::to_string(languageID)); }
    void SetOrientationPortrait() override { Note("portrait"); }
    void SetOrientationLandscape() override { Note("landscape"); }

protected:
    bool ClickTest() const override { return clickTest; }
    // Puts the view's name in front: a view named "A" given language 10 writes "A: lang 10".
    void Note(const std::string& what) {
        if (journal) journal->push_back(name + ": " + what);
    }
};

using RecordingLayout = Recording<service::ALayout>;

// Gives InitLocal an empty body, since the Recording template does not override it.
class RecordingFrameBase : public service::AFrame {
public:
    void InitLocal() override {}
};
using RecordingFrame = Recording<RecordingFrameBase>;

// A view object under `parent` at local z, on the parent's layer.
template <class View>
View* MakeView(eng::Engine& e, eng::Transform& parent, const std::string& name, float z,
               std::vector<std::string>& journal) {
    eng::GameObject* object = e.CreateObject(name, &parent);
    object->SetLayer(parent.gameObject().layer());
    object->transform().SetLocalPosition({0, 0, z});
    auto* view = object->AddComponent<View>();
    // Set only after the component has been added, so anything the view receives during
    // AddComponent is not recorded.
    view->journal = &journal;
    view->name = name;
    return view;
}

// A button object (a 2D box of `size` around `at`) under a view.
template <class Button>
Button* MakeButton(eng::Engine& e, eng::Transform& parent, const std::string& name, eng::Vec2 at,
                   eng::Vec2 size = {0.4f, 0.2f}) {
    eng::GameObject* object = e.CreateObject(name, &parent);
    object->SetLayer(parent.gameObject().layer());
    object->transform().SetLocalPosition({at.x, at.y, -0.1f});
    // The box defines the area of the button, so tests aim their taps inside `size` around `at`.
    object->AddComponent<eng::BoxCollider2D>()->size = size;
    return object->AddComponent<Button>();
}

}  // namespace service_ui_test
