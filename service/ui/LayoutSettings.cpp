/*
 * Drives the settings screen from template to close. Show only passes the caller's callbacks to
 * the layout registry; the screen itself moves through Open, ShowParentControl and Close. While
 * `m_onHide` is set, Hide merely asks its owner to close, and Close does the work and clears it.
 * SetLanguage and Layout both finish with TabCorrection, because the tabs' places depend on the
 * label texts as well as on the orientation.
 */
#include "service/ui/LayoutSettings.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "service/ui/FrameParentControl.h"
#include "service/ui/Layouts.h"
#include "service/ui/Locales.h"

namespace service {

namespace {
// One orientation's measures. Tab i is placed at `tabStart` + i * `tabStep`, while TabCorrection
// works from the label widths instead.
struct Look {
    float topHeight, lineHeight;
    eng::Vec2 playAt, playSize;
    float tabStep, tabStart;
};
// The return plate sits on the right anchor: at xLeft from it (the bottom
// centre) in portrait, at the top bar's right end in landscape.
constexpr Look kPortrait{0.3f, 0.01f, {0, -1.76f}, {0.6f, 0.18f}, 0.3f, 0.05f};
constexpr Look kLandscape{0.36f, 0.013f, {-0.3f, -0.21f}, {0.4f, 0.21f}, 0.6f, 0.1f};

struct TabGaps {
    float a, b;
};
constexpr TabGaps kTabsPortrait{0.028f, 0.03f};
constexpr TabGaps kTabsLandscape{0.055f, 0.08f};

// In the order of `ml_buttonFrame`, since SetLanguage pairs key and tab by index.
const char* const kTabKeys[] = {"layoutsettings", "layoutlegal", "layoutsuport"};

// Moves only x, so y and z keep what the template gave them.
void SetLocalX(eng::Transform* t, float x) {
    if (!t) return;
    const eng::Vec3 p = t->localPosition();
    t->SetLocalPosition({x, p.y, p.z});
}
}  // namespace

void LayoutSettings::Fields(eng::FieldSet<LayoutSettings>& f) {
    ALayout::Fields(f);
    f.Add("mc_frames", &LayoutSettings::mc_frames)
        .Add("mh_transLeft", &LayoutSettings::mh_transLeft)
        .Add("mh_transRight", &LayoutSettings::mh_transRight)
        .Add("mc_ysBgFon", &LayoutSettings::mc_ysBgFon)
        .Add("mc_ysTopBg", &LayoutSettings::mc_ysTopBg)
        .Add("mh_transLineCenter", &LayoutSettings::mh_transLineCenter)
        .Add("mc_ysLineCenter", &LayoutSettings::mc_ysLineCenter)
        .Add("mh_transButPlay", &LayoutSettings::mh_transButPlay)
        .Add("mc_ysButPlay", &LayoutSettings::mc_ysButPlay)
        .Add("ml_buttonFrame", &LayoutSettings::ml_buttonFrame);
}

void LayoutSettings::OnRemove() {
    if (mi_this == this) mi_this = nullptr;
}

void LayoutSettings::Create() {
    if (mi_this) return;
    auto* layouts = dynamic_cast<Layouts*>(Layouts::_this());
    if (!layouts) return;
    LayoutSettings* layout = CreateLayout<LayoutSettings>(kTemplate, kPositionZ);
    if (!layout) return;
    mi_this = layout;
    // Comes before the registration, so that empty tab slots are gone before the layout is told
    // about language or orientation.
    layout->Init();
    layouts->AddFrameSetOrientation(layout);
}

std::vector<float> LayoutSettings::TabPositions(const std::vector<float>& labelWidths,
                                                int orientationCode) {
    // Codes 1 and 2 take the portrait gaps and every other value the landscape ones.
    const TabGaps gaps =
        orientationCode == 1 || orientationCode == 2 ? kTabsPortrait : kTabsLandscape;
    std::vector<float> x;
    float sum = 0;
    for (size_t i = 0; i < labelWidths.size(); ++i) {
        // Portrait labels 0.2, 0.3 and 0.25 wide start at 0.03, 0.258 and 0.586: the third is 0.5
        // of earlier labels + 0.03 + 2 * 0.028.
        x.push_back(sum + gaps.b + gaps.a * static_cast<float>(i));
        sum += labelWidths[i];
    }
    return x;
}

void LayoutSettings::Init() {
    // The loops over the tabs use each pointer unchecked, so null entries must go first.
    std::erase(ml_buttonFrame, nullptr);
    if (mc_frames) {
        mc_frames->Init();
    } else {
        eng::Log::Error("LayoutSettings: Init: ERROR : no frame registry; only the gate can show");
    }
    gameObject().SetActive(false);
    // Set without sizes, which depend on the screen; Layout sets the same sprites again with them.
    if (ISettingsSprites* sprites = Layouts::_getISettingsSprites()) {
        mc_ysBgFon.SetSprite(sprites->_rect_180_angle_0_pivol_center());
        mc_ysTopBg.SetSprite(sprites->_rect_180_angle_0_pivol_topCenter());
        mc_ysLineCenter.SetSprite(sprites->_rect_180_angle_0_pivol_topLeft());
        mc_ysButPlay.SetSprite(sprites->_rect_180_angle_34_pivol_center());
    }
    for (ButtonSettingFrame* tab : ml_buttonFrame) {
        tab->Init();
        tab->SetDisabled();
    }
}

void LayoutSettings::Show(DL_OnZeloSettingClosed onClosed, DL_OnZeloDone onFinish) {
    if (ILayout* layouts = Layouts::_this()) {
        if (auto* registry = dynamic_cast<Layouts*>(layouts)) {
            // The callbacks are moved away only on this path, so the fallback below still holds
            // them.
            registry->LoadScenaSetting(std::move(onClosed), std::move(onFinish));
            return;
        }
    }
    eng::Log::Error("LayoutSettings: Show: ERROR : no layout registry; closed at once");
    // The caller still gets the whole series, false, then true, then the finish call, so code
    // waiting for any of them goes on.
    if (onClosed) onClosed(false);
    if (onClosed) onClosed(true);
    if (onFinish) onFinish();
}

void LayoutSettings::Open(std::function<void()> onHide) {
    m_onHide = std::move(onHide);
    m_shown = true;
    ALayout::Show();
}

void LayoutSettings::ShowParentControl() {
    IFrameParentControl* gate = nullptr;
    // A missing gate frame and a frame of another type both give null here, and both lead to the
    // standalone gate.
    if (mc_frames) gate = dynamic_cast<FrameParentControl*>(mc_frames->mc_frameParentControl);
    // A template without its own gate borrows the standalone one.
    if (!gate) gate = FrameParentControl::Create();
    if (!gate) {
        eng::Log::Error("LayoutSettings: ShowParentControl: ERROR : no parental gate; closed");
        Hide();
        return;
    }
    // The callback holds `this`, so the layout has to outlive the question.
    gate->Ask([this](bool ok) { OnResultParentControl(ok); });
}

void LayoutSettings::OnResultParentControl(bool ok) {
    // An answer that comes after Close is dropped; otherwise it would show a page or ask to close
    // on a screen that is already gone.
    if (!m_shown) return;
    // A right answer with no settings page to show falls through to Hide, so the player is not
    // left on an empty screen.
    if (ok && mc_frames && mc_frames->mc_frameSettings) {
        ShowFrame(mc_frames->mc_frameSettings);
        return;
    }
    Hide();
}

void LayoutSettings::ShowFrame(AFrame* frame) {
    if (!mc_frames || !frame) return;
    mc_frames->Show(frame);
}

void LayoutSettings::Hide() {
    // The screen stays up and `m_shown` stays true until the owner calls Close; without an owner
    // the screen closes at once.
    if (m_onHide) {
        m_onHide();
        return;
    }
    Close();
}

void LayoutSettings::Close() {
    // Dropping the callback makes a later Hide go straight to Close instead of calling an owner
    // that has finished.
    m_onHide = nullptr;
    m_shown = false;
    gameObject().SetActive(false);
    if (mc_frames) mc_frames->Hide();
}

void LayoutSettings::OnClick(AButton& button) {
    auto* b = dynamic_cast<AButtonSetting*>(&button);
    if (!b || !mc_frames) return;
    switch (b->_eButton()) {
        case EButtonSettings::_EXIT_SETTINGS:
            Hide();
            break;
        case EButtonSettings::_FRAME_PROFILE:
            ShowFrame(mc_frames->mc_frameProfile);
            break;
        case EButtonSettings::_FRAME_SETTING:
            ShowFrame(mc_frames->mc_frameSettings);
            break;
        case EButtonSettings::_FRAME_LEGAL:
            ShowFrame(mc_frames->mc_frameLegal);
            break;
        case EButtonSettings::_FRAME_SUPORT:
            ShowFrame(mc_frames->mc_frameSuport);
            break;
        default:
            break;
    }
}

void LayoutSettings::SetLanguage(int languageID) {
    if (mc_frames) mc_frames->SetLanguage(languageID);
    if (ILocales* locales = Locales::_this()) {
        // Stops at the shorter of the two lists, so a tab without a key keeps its text.
        for (size_t i = 0; i < ml_buttonFrame.size() && i < std::size(kTabKeys); ++i)
            ml_buttonFrame[i]->SetLanguage(locales->GetLocale(kTabKeys[i]));
    }
    // Must follow the new texts, as it measures them.
    TabCorrection();
}

void LayoutSettings::TabCorrection() {
    ILayout* layouts = Layouts::_this();
    if (!layouts) return;
    std::vector<float> widths;
    for (ButtonSettingFrame* tab : ml_buttonFrame)
        widths.push_back(layouts->GetTextMeshWidth(tab->_textName()));
    // The family on screen decides, also when the last code read was 0 or 5.
    auto* registry = dynamic_cast<Layouts*>(layouts);
    // 3 stands for the landscape gaps and 1 for the portrait ones in TabPositions; without the
    // concrete registry portrait is taken.
    const int code = registry && registry->laidOutLandscape() ? 3 : 1;
    // Has one entry for each tab, as `widths` does, so one index serves all three lists below.
    const std::vector<float> x = TabPositions(widths, code);
    for (size_t i = 0; i < ml_buttonFrame.size(); ++i)
        ml_buttonFrame[i]->SetCorector(x[i], widths[i]);
}

void LayoutSettings::SetOrientationPortrait() {
    Layout(false);
}

void LayoutSettings::SetOrientationLandscape() {
    Layout(true);
}

void LayoutSettings::Layout(bool landscape) {
    ILayout* layouts = Layouts::_this();
    if (!layouts) return;
    if (mc_frames) {
        if (landscape) {
            mc_frames->SetOrientationLandscape();
        } else {
            mc_frames->SetOrientationPortrait();
        }
    }
    const Look& look = landscape ? kLandscape : kPortrait;
    const float xLeft = layouts->_xLeft();
    const eng::Vec2 screen = layouts->_screenFullSize();
    ISettingsSprites* sprites = Layouts::_getISettingsSprites();
    if (sprites) {
        mc_ysBgFon.SetSprite(sprites->_rect_180_angle_0_pivol_center(), screen);
        mc_ysTopBg.SetSprite(sprites->_rect_180_angle_0_pivol_topCenter(),
                             {screen.x, look.topHeight});
        mc_ysLineCenter.SetSprite(sprites->_rect_180_angle_0_pivol_topLeft(),
                                  {screen.x, look.lineHeight});
        mc_ysButPlay.SetSprite(sprites->_rect_180_angle_34_pivol_center(), look.playSize);
    }
    // The anchors mirror each other around x = 0: an `xLeft` of -0.5 puts the right one at 0.5.
    SetLocalX(mh_transLeft, xLeft);
    SetLocalX(mh_transRight, -xLeft);
    if (mh_transLineCenter) {
        const float z = mh_transLineCenter->localPosition().z;
        // The line starts at the left edge, and its y is minus the bar's height, -0.3 in portrait
        // and -0.36 in landscape, so it follows any change of `topHeight`.
        mh_transLineCenter->SetLocalPosition({xLeft, -look.topHeight, z});
    }
    if (mh_transButPlay) {
        const float z = mh_transButPlay->localPosition().z;
        // In portrait the right anchor's -xLeft and this xLeft cancel out to the centre, so
        // `playAt.x` counts in landscape only.
        const float x = landscape ? look.playAt.x : xLeft;
        mh_transButPlay->SetLocalPosition({x, look.playAt.y, z});
    }
    for (size_t i = 0; i < ml_buttonFrame.size(); ++i) {
        // Gives 0.05, 0.35 and 0.65 for three tabs in portrait, and 0.1, 0.7 and 1.3 in landscape.
        const float x = static_cast<float>(i) * look.tabStep + look.tabStart;
        if (landscape) {
            ml_buttonFrame[i]->SetOrientationLandscape(x);
        } else {
            ml_buttonFrame[i]->SetOrientationPortrait(x);
        }
    }
    // Runs last, so the labels are measured after each tab has taken its new orientation.
    TabCorrection();
}

}  // namespace service
