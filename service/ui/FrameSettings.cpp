/*
 * Drives the main settings page and its language pop-up. Init hides the page, and each Show reads
 * the music and sound states again before enabling it. Clicks open the pop-up, call the service
 * center or pass on to the settings layout. While the pop-up is open this page is disabled, and
 * OnHideFrameLanguage has to run to give it clicks again. Orientation changes go to both the page
 * and the pop-up.
 */
#include "service/ui/FrameSettings.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "service/core/ZeloCenter.h"
#include "service/ui/LayoutSettings.h"
#include "service/ui/Layouts.h"
#include "service/ui/Locales.h"

namespace service {

namespace {
struct ColumnLook {
    float y, scale;
};
constexpr ColumnLook kPortrait{-0.2f, 0.7f};
constexpr ColumnLook kLandscape{0, 1};

// Paired with mmh_buttons by index, so the two lists must keep the same order.
const char* const kButtonKeys[] = {"settingslanguage", "settingsmoreGames", "settingssite",
                                   "settingsrateNow"};
}  // namespace

void FrameSettings::Fields(eng::FieldSet<FrameSettings>& f) {
    AFrame::Fields(f);
    f.Add("mh_transButtons", &FrameSettings::mh_transButtons)
        .Add("mc_buttonSettingFrame", &FrameSettings::mc_buttonSettingFrame)
        .Add("mc_frameSettingsLanguage", &FrameSettings::mc_frameSettingsLanguage)
        .Add("mc_butMusic", &FrameSettings::mc_butMusic)
        .Add("mc_butSound", &FrameSettings::mc_butSound)
        .Add("mh_butLanguageFlag", &FrameSettings::mh_butLanguageFlag)
        .Add("mmh_buttons", &FrameSettings::mmh_buttons);
}

void FrameSettings::OnRemove() {
    if (mi_this == this) mi_this = nullptr;
}

// Gives null for an index past the end, so a template with fewer buttons is tolerated.
ButtonSetting* FrameSettings::ButtonAt(Button index) const {
    return static_cast<size_t>(index) < mmh_buttons.size() ? mmh_buttons[index] : nullptr;
}

// One language leaves nothing to choose, so at least two are needed. Show uses this for the
// plate's colour and OnClick for the press, which keeps look and behaviour in agreement.
bool FrameSettings::OffersLanguages() const {
    ILocales* locales = Locales::_this();
    return locales && locales->_languagesAvailable().size() >= 2;
}

void FrameSettings::Init() {
    mi_this = this;
    // SetLanguage, Layout and the sprite loop below use the entries without a null test.
    std::erase(mmh_buttons, nullptr);
    AFrame::Init();
    if (mc_frameSettingsLanguage) mc_frameSettingsLanguage->Init();
    // Goes through the full Hide, so the tab starts out disabled along with the page.
    Hide();
    if (ISettingsSprites* sprites = Layouts::_getISettingsSprites()) {
        for (ButtonSetting* b : mmh_buttons)
            b->_zImageWithBox().SetSprite(sprites->_rect_180_angle_34_pivol_center(), kPlateSize);
    }
}

void FrameSettings::Show() {
    ISettingsSprites* sprites = Layouts::_getISettingsSprites();
    IZeloCenter* center = ZeloCenter::_this();
    if (!center) eng::Log::Error("FrameSettings: Show: ERROR : no service center; switches on");
    // The test for a missing center comes first, so GetMusic is not called on null and the switch
    // reads as on.
    if (mc_butMusic)
        mc_butMusic->Init(!center || center->GetMusic(), sprites ? sprites->_music() : nullptr);
    if (mc_butSound)
        mc_butSound->Init(!center || center->GetSound(), sprites ? sprites->_sound() : nullptr);
    if (ButtonSetting* language = ButtonAt(kLanguage); language && Layouts::_this()) {
        if (eng::SpriteRenderer* plate = language->_zImageWithBox()._spRen())
            plate->color = OffersLanguages() ? Layouts::_this()->GetButtonColorActive()
                                             : Layouts::_this()->GetButtonColorDisabled();
    }
    // Undoes the disabling done when the language pop-up opened, in case the page was left without
    // OnHideFrameLanguage.
    SetEnabled(true);
    AFrame::Show();
    OnShow();
}

void FrameSettings::Hide() {
    OnHide();
    AFrame::Hide();
}

void FrameSettings::OnShow() {
    if (mc_buttonSettingFrame) mc_buttonSettingFrame->SetActive();
}

void FrameSettings::OnHide() {
    if (mc_buttonSettingFrame) mc_buttonSettingFrame->SetDisabled();
}

void FrameSettings::OnClick(AButton& button) {
    auto* b = dynamic_cast<AButtonSetting*>(&button);
    if (!b) return;
    IZeloCenterExtra* extra = ZeloCenter::_thisExtra();
    switch (b->_eButton()) {
        case EButtonSettings::_LANGUAGE:
            // Leaves before anything is disabled; otherwise, with no pop-up to close, the page
            // would stay deaf to clicks.
            if (!OffersLanguages() || !mc_frameSettingsLanguage) return;
            // Only the pop-up takes clicks while it is open.
            SetEnabled(false);
            mc_frameSettingsLanguage->Show();
            return;
        case EButtonSettings::_MORE_GAMES:
            if (extra) extra->MoreGames();
            return;
        case EButtonSettings::_SITE:
            if (extra) extra->OpenSite();
            return;
        case EButtonSettings::_RATE:
            if (extra) extra->RateAppGotoMarket();
            return;
        default:
            // Buttons this page has no action for, such as tabs, are handled by the screen.
            if (LayoutSettings* layout = LayoutSettings::Instance()) layout->OnClick(button);
            return;
    }
}

// The counterpart of the _LANGUAGE click: the pop-up goes away first, then this page takes clicks
// again.
void FrameSettings::OnHideFrameLanguage() {
    if (mc_frameSettingsLanguage) mc_frameSettingsLanguage->Hide();
    SetEnabled(true);
}

void FrameSettings::SetLanguage(int languageID) {
    ILocales* locales = Locales::_this();
    if (!locales) return;
    if (mc_butMusic) mc_butMusic->SetLanguage(locales->GetLocale("settingsmusic"));
    if (mc_butSound) mc_butSound->SetLanguage(locales->GetLocale("settingssound"));
    if (mh_butLanguageFlag) mh_butLanguageFlag->sprite = locales->GetLanguageFlag(languageID);
    // Stops at the shorter list, so extra buttons keep their text and extra keys are ignored.
    for (size_t i = 0; i < mmh_buttons.size() && i < std::size(kButtonKeys); ++i)
        mmh_buttons[i]->SetLanguage(locales->GetLocale(kButtonKeys[i]));
}

void FrameSettings::SetOrientationPortrait() {
    Layout(false);
    if (mc_frameSettingsLanguage) mc_frameSettingsLanguage->SetOrientationPortrait();
}

void FrameSettings::SetOrientationLandscape() {
    Layout(true);
    if (mc_frameSettingsLanguage) mc_frameSettingsLanguage->SetOrientationLandscape();
}

void FrameSettings::Layout(bool landscape) {
    if (ISettingsSprites* sprites = Layouts::_getISettingsSprites()) {
        if (mc_butMusic) mc_butMusic->SetOrientation(sprites->_music());
        if (mc_butSound) mc_butSound->SetOrientation(sprites->_sound());
        for (ButtonSetting* b : mmh_buttons) {
            // The sprite is rebuilt per orientation; the plate keeps its colour.
            eng::SpriteRenderer* plate = b->_zImageWithBox()._spRen();
            // Show tints the language plate to tell whether it can be used; saving the colour
            // carries that tint through a rotation.
            const eng::Color colour = plate ? plate->color : eng::Color::White();
            b->_zImageWithBox().SetSprite(sprites->_rect_180_angle_34_pivol_center(), kPlateSize);
            if (plate) plate->color = colour;
        }
    }
    const ColumnLook& look = landscape ? kLandscape : kPortrait;
    if (mh_transButtons) {
        // x and z keep their current values. In portrait, a button at 0.5 inside the column lands
        // at -0.2 + 0.5 * 0.7 = 0.15; in landscape it stays at 0.5.
        const eng::Vec3 p = mh_transButtons->localPosition();
        mh_transButtons->SetLocalPosition({p.x, look.y, p.z});
        mh_transButtons->SetLocalScale({look.scale, look.scale, 1});
    }
}

}  // namespace service
