#pragma once

#include "engine/core/Transform.h"
#include "service/ui/AFrame.h"
#include "service/ui/ButtonSetting.h"
#include "service/ui/ButtonSettingFrame.h"

#include <string>
#include <vector>

namespace service {

// A settings page that is a column of plain buttons (the legal list, the
// profile and support pages). It can be built on its own into any parent,
// so a screen hosts it by giving a place; clicks it does not handle go to
// the screen (layout) around it.
class AFrameButtons : public AFrame {
public:
    static constexpr eng::Vec2 kPlateSize{0.89f, 0.2f};
    static constexpr float kPortraitY = -0.2f;
    static constexpr float kPortraitScale = 0.7f;

    eng::Transform* mh_transButtons = nullptr;  // the column
    std::vector<ButtonSetting*> mmh_buttons;
    // This page's tab; when not set, the screen's tab of TabValue() is taken
    // (a page built from its own template into the screen cannot name it).
    ButtonSettingFrame* mc_buttonSettingFrame = nullptr;

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        AFrame::Fields(f);
        f.Add("mh_transButtons", &AFrameButtons::mh_transButtons)
            .Add("mmh_buttons", &AFrameButtons::mmh_buttons)
            .Add("mc_buttonSettingFrame", &AFrameButtons::mc_buttonSettingFrame);
    }

    // Builds "Zelo/UI/Layouts/" + name under `parent` (the service camera
    // when null) at local z `z`, on the parent's layer, and initialises it
    // (hidden). Null, logged, when the template is missing.
    template <class T>
    static T* CreateIn(const std::string& name, eng::Transform* parent, float z);

    void Init() override;
    void InitLocal() override {}
    void Show() override;
    void Hide() override;
    // The page's tab is drawn as the current one while it is shown.
    void OnShow() override;
    void OnHide() override;
    void SetOrientationPortrait() override;
    void SetOrientationLandscape() override;

protected:
    // Hands a click to the screen around the frame (the settings layout).
    void ForwardClick(AButton& button);
    // The value of the tab that shows this page.
    virtual EButtonSettings TabValue() const = 0;
    virtual void Layout(bool landscape);
};

}  // namespace service

#include "service/ui/ALayout.h"

template <class T>
T* service::AFrameButtons::CreateIn(const std::string& name, eng::Transform* parent, float z) {
    T* frame = ALayout::CreateLayout<T>(name, z, parent);
    if (frame) frame->Init();
    return frame;
}
