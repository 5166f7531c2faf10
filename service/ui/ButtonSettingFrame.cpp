/*
 * Draws a tab in its active or disabled look and places it in the bar. SetActive and SetDisabled
 * change flag, colour and collider together; the orientation calls set height, font size and
 * collider, and SetCorector then fixes x and the underline's width.
 */
#include "service/ui/ButtonSettingFrame.h"

#include "engine/core/GameObject.h"
#include "service/ui/Layouts.h"

namespace service {

void ButtonSettingFrame::Fields(eng::FieldSet<ButtonSettingFrame>& f) {
    AButtonSetting::Fields(f);
    f.Add("mh_textName", &ButtonSettingFrame::mh_textName)
        .Add("mh_spRenLine", &ButtonSettingFrame::mh_spRenLine)
        .Add("mh_boxCollider", &ButtonSettingFrame::mh_boxCollider);
}

void ButtonSettingFrame::Init() {
    if (mh_spRenLine) {
        if (ISettingsSprites* sprites = Layouts::_getISettingsSprites())
            mh_spRenLine->sprite = sprites->_rect_180_angle_0_pivol_topLeft();
        mh_spRenLine->drawMode = eng::SpriteDrawMode::Sliced;
        // The underline has no width until SetCorector gives it one.
        mh_spRenLine->size = {0, kLineHeight};
    }
    // The support page is not offered in this game.
    if (me_button == EButtonSettings::_FRAME_SUPORT) gameObject().SetActive(false);
}

void ButtonSettingFrame::SetColour(bool active) {
    ILayout* layouts = Layouts::_this();
    // Without the layout registry the colours stay as they are, while the callers still change the
    // flag and the collider.
    if (!layouts) return;
    const eng::Color c =
        active ? layouts->GetButtonColorActive() : layouts->GetButtonColorDisabled();
    if (mh_textName) mh_textName->color = c;
    if (mh_spRenLine) mh_spRenLine->color = c;
}

void ButtonSettingFrame::SetActive() {
    m_active = true;
    SetColour(true);
    // With its collider off, the current tab cannot be hit; SetDisabled must turn it on again or
    // the tab stays dead.
    if (mh_boxCollider) mh_boxCollider->SetEnabled(false);
}

void ButtonSettingFrame::SetDisabled() {
    m_active = false;
    SetColour(false);
    if (mh_boxCollider) mh_boxCollider->SetEnabled(true);
}

void ButtonSettingFrame::Apply(float x, const Look& look) {
    transform().SetLocalPosition({x, look.y, transform().localPosition().z});
    if (mh_textName) mh_textName->fontSize = look.fontSize;
    if (mh_boxCollider) {
        mh_boxCollider->offset = {look.colliderOffsetX, mh_boxCollider->offset.y};
        mh_boxCollider->size = {look.colliderWidth, mh_boxCollider->size.y};
    }
}

// The collider is centred on its offset: 0.13 with width 0.28 spans -0.01 to 0.27. Landscape's
// 0.22 with 0.46 spans -0.01 to 0.45, so the left edge stays put and the area grows to the right.
void ButtonSettingFrame::SetOrientationPortrait(float x) {
    Apply(x, {-0.23f, 21, 0.13f, 0.28f});
}

void ButtonSettingFrame::SetOrientationLandscape(float x) {
    Apply(x, {-0.27f, 34, 0.22f, 0.46f});
}

// Keeps the y of the last orientation call but replaces its x, so a later orientation call moves
// the tab again.
void ButtonSettingFrame::SetCorector(float x, float w) {
    const eng::Vec3 p = transform().localPosition();
    transform().SetLocalPosition({x, p.y, p.z});
    if (mh_spRenLine) mh_spRenLine->size = {w, mh_spRenLine->size.y};
}

void ButtonSettingFrame::SetLanguage(const std::string& textLocale) {
    if (mh_textName) mh_textName->text = textLocale;
}

}  // namespace service
