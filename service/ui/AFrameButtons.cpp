/*
 * Ties a column of buttons to the tab that stands for it and to the screen around it. Init finds
 * the tab, dresses the plates and leaves the page hidden; Show and Hide then switch the page and
 * its tab together through OnShow and OnHide.
 */
#include "service/ui/AFrameButtons.h"

#include "engine/core/GameObject.h"
#include "service/ui/ALayout.h"
#include "service/ui/Layouts.h"

namespace service {

void AFrameButtons::Init() {
    // The loops over the buttons below and in Layout use the pointers unchecked, so empty entries
    // must go first.
    std::erase(mmh_buttons, nullptr);
    // A tab set in the template wins. Otherwise the search goes up to the enclosing layout and
    // down through its tabs; if several match, the last one is kept, and without a layout the page
    // has no tab.
    if (!mc_buttonSettingFrame) {
        eng::Transform* parent = transform().parent();
        ALayout* layout = parent ? parent->gameObject().GetComponentInParent<ALayout>() : nullptr;
        if (layout) {
            for (ButtonSettingFrame* tab :
                 layout->gameObject().GetComponentsInChildren<ButtonSettingFrame>(true))
                if (tab->_eButton() == TabValue()) mc_buttonSettingFrame = tab;
        }
    }
    AFrame::Init();
    if (ISettingsSprites* sprites = Layouts::_getISettingsSprites()) {
        for (ButtonSetting* b : mmh_buttons)
            b->_zImageWithBox().SetSprite(sprites->_rect_180_angle_34_pivol_center(), kPlateSize);
    }
    Hide();
}

void AFrameButtons::Show() {
    AFrame::Show();
    OnShow();
}

void AFrameButtons::Hide() {
    OnHide();
    AFrame::Hide();
}

void AFrameButtons::OnShow() {
    if (mc_buttonSettingFrame) mc_buttonSettingFrame->SetActive();
}

void AFrameButtons::OnHide() {
    if (mc_buttonSettingFrame) mc_buttonSettingFrame->SetDisabled();
}

// Without a layout above the parent the click is dropped.
void AFrameButtons::ForwardClick(AButton& button) {
    eng::Transform* parent = transform().parent();
    ALayout* layout = parent ? parent->gameObject().GetComponentInParent<ALayout>() : nullptr;
    if (layout) layout->OnClick(button);
}

void AFrameButtons::Layout(bool landscape) {
    if (ISettingsSprites* sprites = Layouts::_getISettingsSprites()) {
        // The shared sprites are rebuilt per orientation.
        for (ButtonSetting* b : mmh_buttons)
            b->_zImageWithBox().SetSprite(sprites->_rect_180_angle_34_pivol_center(), kPlateSize);
    }
    if (!mh_transButtons) return;
    const eng::Vec3 p = mh_transButtons->localPosition();
    const float y = landscape ? 0.0f : kPortraitY;
    const float s = landscape ? 1.0f : kPortraitScale;
    // In portrait the column moves to y -0.2 and shrinks to 0.7, so a plate 0.89 wide shows 0.623
    // wide.
    mh_transButtons->SetLocalPosition({p.x, y, p.z});
    mh_transButtons->SetLocalScale({s, s, 1});
}

void AFrameButtons::SetOrientationPortrait() {
    Layout(false);
}

void AFrameButtons::SetOrientationLandscape() {
    Layout(true);
}

}  // namespace service
