/*
 * Runs one small panel that is built hidden from its template, registered for orientation changes,
 * and then shown and hidden together with the full-screen touch blockers. `m_shown` pairs the
 * blocker calls: the first Show turns them on and the Hide that ends it turns them off. A close
 * click goes to the listener if one is set, otherwise straight to Hide. Texts come from
 * SetLanguage and sizes from Layout, and neither needs the other to have run.
 */
#include "service/ui/LayoutSample.h"

#include "engine/core/GameObject.h"
#include "service/ui/ColliderForMainCameraGames.h"
#include "service/ui/Layouts.h"
#include "service/ui/Locales.h"

#include <algorithm>

namespace service {

namespace {
// Sizes and fonts per orientation. Plates stay at least 0.2 tall: the shared
// rectangles' nine-slice corners are 0.1 units.
struct Look {
    eng::Vec2 panel, plate;
    float titleY, labelY, buttonY;
    int titleFont, labelFont;
};
constexpr Look kPortrait{{1.0f, 0.72f}, {0.44f, 0.2f}, 0.2f, 0.04f, -0.19f, 48, 40};
constexpr Look kLandscape{{1.6f, 1.0f}, {0.6f, 0.2f}, 0.3f, 0.08f, -0.27f, 80, 66};
}  // namespace

void LayoutSample::Fields(eng::FieldSet<LayoutSample>& f) {
    ALayout::Fields(f);
    f.Add("mc_ysBg", &LayoutSample::mc_ysBg)
        .Add("mc_ysClose", &LayoutSample::mc_ysClose)
        .Add("mc_butClose", &LayoutSample::mc_butClose)
        .Add("mh_textTitle", &LayoutSample::mh_textTitle)
        .Add("mh_textLabel", &LayoutSample::mh_textLabel)
        .Add("m_keyTitle", &LayoutSample::m_keyTitle);
}

void LayoutSample::OnRemove() {
    if (mi_this == this) mi_this = nullptr;
}

void LayoutSample::Create() {
    if (mi_this) return;
    // Without the concrete registry nothing is created; `mi_this` stays null, so a later call can
    // try again.
    auto* layouts = dynamic_cast<Layouts*>(Layouts::_this());
    if (!layouts) return;
    LayoutSample* layout = CreateLayout<LayoutSample>("LayoutSample", kPositionZ);
    if (!layout) return;
    mi_this = layout;
    layouts->AddFrameSetOrientation(layout);
    layout->gameObject().SetActive(false);
}

void LayoutSample::Show(std::function<void()> onClosed) {
    // Stored before the early return, so a Show while the panel is open still replaces the
    // listener but does not switch the blockers again.
    m_onClosed = std::move(onClosed);
    if (m_shown) return;
    m_shown = true;
    ALayout::Show();
    if (IColliderForMainCameraGames* blockers = ColliderForMainCameraGames::_this())
        blockers->SetFullScreen(true);
}

void LayoutSample::Hide() {
    ALayout::Hide();
    if (!m_shown) return;
    m_shown = false;
    if (IColliderForMainCameraGames* blockers = ColliderForMainCameraGames::_this())
        blockers->SetFullScreen(false);
}

void LayoutSample::OnClick(AButton& button) {
    auto* b = dynamic_cast<ButtonAdUnits*>(&button);
    if (!b || b->_ebutton() != EButton::_CLOSED) return;
    // With a listener, the listener decides when the layout goes (behind a
    // fade); without one it goes at once.
    std::function<void()> onClosed = std::move(m_onClosed);
    // A moved-from function has no defined content, so the field is emptied here, before the call:
    // a listener that calls Show with a new callback keeps that one.
    m_onClosed = nullptr;
    if (onClosed) {
        onClosed();
    } else {
        Hide();
    }
}

void LayoutSample::SetLanguage(int languageID) {
    ILocales* locales = Locales::_this();
    if (!locales) return;
    if (mh_textTitle) mh_textTitle->text = locales->GetLocale(m_keyTitle);
    // The key ends in the id: language 10 reads "ButtonsLanguagelan10".
    if (mh_textLabel)
        mh_textLabel->text = locales->GetLocale("ButtonsLanguagelan" + std::to_string(languageID));
}

void LayoutSample::SetOrientationPortrait() {
    Layout(false);
}

void LayoutSample::SetOrientationLandscape() {
    Layout(true);
}

void LayoutSample::Layout(bool landscape) {
    ISettingsSprites* sprites = Layouts::_getISettingsSprites();
    ILayout* layouts = Layouts::_this();
    if (!sprites || !layouts) return;
    const Look& look = landscape ? kLandscape : kPortrait;
    const float width = layouts->_screenFullSize().x;
    // The panel takes at most 90% of the screen width: in portrait a screen 1.0 wide gives 0.9,
    // and from about 1.12 on the full 1.0 fits.
    mc_ysBg.SetSprite(sprites->_rect_180_angle_34_pivol_center(),
                      {std::min(width * 0.9f, look.panel.x), look.panel.y});
    mc_ysClose.SetSprite(sprites->_rect_180_angle_34_pivol_center(), look.plate);
    if (mc_butClose) mc_butClose->transform().SetLocalPosition({0, look.buttonY, -0.1f});
    if (mh_textTitle) {
        mh_textTitle->fontSize = look.titleFont;
        mh_textTitle->transform().SetLocalPosition({0, look.titleY, -0.1f});
    }
    if (mh_textLabel) {
        mh_textLabel->fontSize = look.labelFont;
        mh_textLabel->transform().SetLocalPosition({0, look.labelY, -0.1f});
    }
}

}  // namespace service
