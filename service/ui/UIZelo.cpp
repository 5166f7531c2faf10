/*
 * Shows a grid of test buttons and turns each press into a call on the service center or the ads
 * facade, logging what comes back. Start has the center created, and its answer builds the buttons
 * and writes the language number on one of them. Update finds the button under a press; that
 * button reports to OnClickUI once its animation ends. Actions that bring up something of their
 * own hide the overlay first and show it again from their callback. Update also passes changes of
 * the screen's orientation on to the center and lays the grid out again.
 */
#include "service/ui/UIZelo.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "service/ads/IDizoRiz.h"
#include "service/core/ZeloCenter.h"
#include "service/ui/IFader.h"
#include "service/ui/Layouts.h"

#include <optional>

namespace service {

namespace {
using N = EButtonName;

// "?" stands for a value outside the four enumerators.
const char* ResponseName(EButtonResponse r) {
    switch (r) {
        case EButtonResponse::_YES:
            return "_YES";
        case EButtonResponse::_NO:
            return "_NO";
        case EButtonResponse::_LAITER:
            return "_LAITER";
        case EButtonResponse::_ESC:
            return "_ESC";
    }
    return "?";
}

std::string Flag(bool b) {
    return b ? "true" : "false";
}

// The banner backdrop's test colours.
constexpr std::array<eng::Color, 5> kFonColors{{{1, 0, 0, 1},
                                                {0, 1, 0, 1},
                                                {0, 0, 1, 1},
                                                {0.5f, 0.5f, 0.5f, 1},
                                                {1, 0.92156863f, 0.015686275f, 1}}};
const eng::Vec3 kButtonOffset{0, 10, 1};  // where a new button is built, from the overlay

// Results are logged at error level, successful ones included, so an error line from here is not
// in itself a sign of failure.
void Answer(const std::string& line) {
    eng::Log::Error(line);
}
}  // namespace

// Stored column after column, nine names each: column c, row r is at (c + 1) * kRowCount + r.
// Column 0, row 2 is therefore index 11, _BannerFonSet. The empty cells must stay in the list, or
// all names after them would move to another cell.
const std::array<EButtonName, UIZelo::kRowCount * UIZelo::kColCount> UIZelo::kGrid{
    // column −1
    N::_RateApp, N::_RateAppGoto, N::_OpenSite, N::_MoreGames, N::_ShareLink, N::_ShareImage,
    N::_ChangeOrientation, N::_Setting, N::_,
    // column 0
    N::_BannerShow, N::_BannerHide, N::_BannerFonSet, N::_BannerFonColor, N::_BannerSetGravity,
    N::_InterShow, N::_, N::_, N::_,
    // column 1
    N::_RewardIsReady, N::_RewardGetTime, N::_RewardShow, N::_RewardShowIgnory, N::_, N::_,
    N::_AppQuitTry, N::_AppQuit, N::_};

void UIZelo::Fields(eng::FieldSet<UIZelo>& f) {
    f.Add("mc_camera", &UIZelo::mc_camera).Add("m_inviteLink", &UIZelo::m_inviteLink);
}

// Start registers an overlay only when none is registered, so the removal of a second one must
// leave the first in place.
void UIZelo::OnRemove() {
    if (mc_this == this) mc_this = nullptr;
}

// One cycle through all six values: TOP, TOP_RIGHT, BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT, TOP_LEFT
// and back to TOP. Repeated presses therefore reach each gravity.
EGravity UIZelo::NextGravity(EGravity g) {
    switch (g) {
        case EGravity::TOP:
            return EGravity::TOP_RIGHT;
        case EGravity::BOTTOM:
            return EGravity::BOTTOM_RIGHT;
        case EGravity::TOP_LEFT:
            return EGravity::TOP;
        case EGravity::TOP_RIGHT:
            return EGravity::BOTTOM_LEFT;
        case EGravity::BOTTOM_LEFT:
            return EGravity::BOTTOM;
        case EGravity::BOTTOM_RIGHT:
            return EGravity::TOP_LEFT;
    }
    return EGravity::TOP;
}

const char* UIZelo::GravityName(EGravity g) {
    switch (g) {
        case EGravity::TOP:
            return "TOP";
        case EGravity::BOTTOM:
            return "BOTTOM";
        case EGravity::TOP_LEFT:
            return "TOP_LEFT";
        case EGravity::TOP_RIGHT:
            return "TOP_RIGHT";
        case EGravity::BOTTOM_LEFT:
            return "BOTTOM_LEFT";
        case EGravity::BOTTOM_RIGHT:
            return "BOTTOM_RIGHT";
    }
    return "?";
}

// Swaps within a pair, 1 with 3 and 2 with 4. Any other code, 0 for example, goes to 2.
int UIZelo::NextOrientation(int code) {
    switch (code) {
        case 1:
            return 3;
        case 3:
            return 1;
        case 2:
            return 4;
        default:
            return 2;
    }
}

// A center that already exists means the black is faded out first and StartCenter follows at the
// end of the fade; without a center or a fader it runs at once.
void UIZelo::Start() {
    if (!mc_this) mc_this = this;
    if (!ZeloCenter::_this()) {
        StartCenter();
        return;
    }
    if (IFader* fader = IFader::_this()) {
        fader->BlackToTransparent([this] { StartCenter(); });
    } else {
        StartCenter();
    }
}

void UIZelo::StartCenter() {
    ZeloCenter::Create([this](EZeloResult result) {
        if (result == EZeloResult::_ERROR) {
            eng::Log::Error("ZeloUI: Start: ERROR : the service center did not start");
            // Without a center the whole overlay is switched off, not just hidden.
            gameObject().SetActive(false);
            return;
        }
        // The grid is built once; a further successful answer must not lay a second set of buttons
        // over the first.
        if (!ml_buttonUI.empty()) return;
        CreateButtons();
        if (IZeloCenter* center = ZeloCenter::_this()) SetLanguage(center->GetLanguage());
    });
}

// Builds one button for each named cell, column by column from the top row down. That order fixes
// each button's index in ml_buttonUI, which SetLanguage relies on.
void UIZelo::CreateButtons() {
    eng::Engine& e = engine();
    if (!e.resources().Exists(kButtonTemplate, eng::ResourceKind::Template)) {
        eng::Log::Error(std::string("ZeloUI: CreateButtons: ERROR : no template ") +
                        kButtonTemplate);
        return;
    }
    for (int c = -1; c <= 1; ++c) {
        for (int r = 0; r < kRowCount; ++r) {
            const EButtonName name = kGrid[static_cast<size_t>((c + 1) * kRowCount + r)];
            if (name == EButtonName::_) continue;
            eng::GameObject* object = e.Instantiate(
                kButtonTemplate, transform().position() + kButtonOffset, {}, &transform());
            UIButton* button = object ? object->GetComponent<UIButton>() : nullptr;
            if (!button) {
                eng::Log::Error("ZeloUI: CreateButtons: ERROR : the template has no UIButton");
                // An object without a UIButton would not be in ml_buttonUI, so no later layout or
                // lookup would reach it; it is removed again.
                if (object) e.Destroy(object);
                return;
            }
            // Update looks for colliders on the overlay's own layer only, so a button left on the
            // template's layer could not be pressed. The direct children follow it to the same
            // layer.
            object->SetLayer(gameObject().layer());
            for (eng::Transform* child : object->transform().children())
                child->gameObject().SetLayer(gameObject().layer());
            button->Init(c, r, name);
            ml_buttonUI.push_back(button);
        }
    }
    // The orientation at build time counts as already handled, so FollowOrientation reacts only to
    // later changes.
    m_askedOrientation = e.screen().orientation;
    LayoutButtons();
}

// Computes every position and scale afresh from the screen size, so repeated runs do not add up.
// The size used is remembered for FollowOrientation to compare with.
void UIZelo::LayoutButtons() {
    const eng::Screen& screen = engine().screen();
    // A screen without a size would mean dividing by zero below; the previous layout stays.
    if (screen.width <= 0 || screen.height <= 0) return;
    m_laidOutWidth = screen.width;
    m_laidOutHeight = screen.height;
    const float sw = static_cast<float>(screen.width), sh = static_cast<float>(screen.height);
    const float w = sw / sh * kColumnShare;
    const float h = kRowHeight;
    // Extra narrowing of the text on screens that are not wider than high. A 1000 by 2000 screen
    // gives 2 * kPortraitTextFactor, a 2000 by 1000 one gives 1.
    const float f = sw > sh ? 1.0f : sh / sw * kPortraitTextFactor;
    for (UIButton* b : ml_buttonUI) {
        eng::Transform& t = b->transform();
        const float z = t.localPosition().z;
        // Column 0 is centred, with its neighbours one width to either side. The first row's
        // centre lies half a row below y = 1: with a row height of 0.2, rows 0 and 1 would be at
        // 0.9 and 0.7.
        t.SetLocalPosition(
            {static_cast<float>(b->_col()) * w, -static_cast<float>(b->_row()) * h - h / 2 + 1, z});
        t.SetLocalScale({w, h, 1});
        if (b->mh_text) {
            // 1 / w and 1 / h cancel the scale just given to the button, which would otherwise
            // stretch the letters; f then narrows them further.
            b->mh_text->transform().SetLocalScale({1 / w / f, 1 / h, 1});
            b->mh_text->fontSize = f > 1 ? kFontTall : kFontWide;
        }
    }
}

// The index counts the buttons built, not the grid's cells, since empty cells get no button.
// kSettingButton must be kept in step when names are moved, added or removed in kGrid. The other
// buttons go back to their plain label.
void UIZelo::SetLanguage(int languageID) {
    for (size_t i = 0; i < ml_buttonUI.size(); ++i)
        ml_buttonUI[i]->SetText(static_cast<int>(i) == kSettingButton ? std::to_string(languageID)
                                                                      : "");
}

UIButton* UIZelo::Find(EButtonName name) const {
    for (UIButton* b : ml_buttonUI)
        if (b->_name() == name) return b;
    return nullptr;
}

// Only the camera and the handling of presses are switched. The object stays active, so Update
// goes on following the orientation while the overlay is hidden.
void UIZelo::SetShowUI(bool show) {
    m_isShowUI = show;
    if (mc_camera) mc_camera->SetEnabled(show);
}

void UIZelo::Update() {
    const eng::Input& input = engine().input();
    std::optional<eng::Vec2> press;
    // The first touch that began in this frame wins; the mouse counts only when there is none, so
    // one frame yields at most one press.
    for (const eng::Touch& t : input.touches()) {
        if (t.phase == eng::TouchPhase::Began) {
            press = t.position;
            break;
        }
    }
    if (!press && input.GetMouseButtonDown()) press = input.mousePosition();
    if (m_isShowUI && press && mc_camera) {
        const eng::Vec3 world = mc_camera->ScreenToWorldPoint({press->x, press->y, 0});
        // One bit for the overlay's layer: layer 5 gives 1 << 5 = 32.
        const std::uint32_t mask = 1u << static_cast<unsigned>(gameObject().layer());
        if (eng::Collider2D* hit = engine().physics2D().OverlapPoint(world.xy(), mask)) {
            // The action does not run here but after the button's animation, and a button that is
            // still pending ignores the press.
            if (auto* button = hit->gameObject().GetComponent<UIButton>())
                button->Click([this](EButtonName name) { OnClickUI(name); });
        }
    }
    FollowOrientation();
}

void UIZelo::FollowOrientation() {
    // Until the buttons exist, m_askedOrientation has not been set by CreateButtons and there is
    // nothing to lay out.
    if (ml_buttonUI.empty()) return;
    const eng::Screen& screen = engine().screen();
    // The size can change without a new orientation code, so it is compared separately.
    if (screen.width != m_laidOutWidth || screen.height != m_laidOutHeight) LayoutButtons();
    // Asked once per change of the platform's orientation: the registry
    // keeps its own code for reports it does not act on (0, 5, a turn within
    // the family), and asking again every frame would flood the plugin.
    const int now = screen.orientation;
    if (now == m_askedOrientation) return;
    // Noted before the checks below, so that a code which leads to no request is not looked at
    // again in the next frame either.
    m_askedOrientation = now;
    if (now == Layouts::_eScreenOrientation()) return;
    if (IZeloCenter* center = ZeloCenter::_this()) {
        ++m_orientationRequests;
        center->ChangeOrientation(now);
    }
    LayoutButtons();
}

// Looks up the services at the time of the action, checks that the one this button needs is there,
// then makes the call and logs its result. Answers that come later are logged from the callbacks.
void UIZelo::OnClickUI(EButtonName name) {
    IZeloCenter* center = ZeloCenter::_this();
    IZeloCenterExtra* extra = ZeloCenter::_thisExtra();
    IDizoRiz* ads = IDizoRiz::_this();
    const std::string tag = std::string("ZeloGUI: OnClickUI: ") + NameOf(name);
    eng::Log::Info(tag);
    // These actions go through the extra interface; _Setting, _ChangeOrientation and _AppQuit use
    // the plain one.
    const bool needsCenter = name == N::_RateApp || name == N::_RateAppGoto ||
                             name == N::_OpenSite || name == N::_MoreGames ||
                             name == N::_ShareLink || name == N::_ShareImage ||
                             name == N::_AppQuitTry;
    // Relies on the enum's numbering: the ads actions lie between 9 and 19. A new ads action
    // numbered outside that range would pass without the check for ads.
    const bool isAds = name >= N::_BannerShow && name <= N::_RewardShowIgnory;
    // After this the cases may use their pointer without testing it again.
    if ((needsCenter && !extra) || (!needsCenter && !isAds && !center) || (isAds && !ads)) {
        Answer(tag + ": ERROR : no " + (isAds ? "ads facade" : "service center"));
        return;
    }
    switch (name) {
        case N::_RateApp: {
            // Hidden before the call, not after it: if the answer came during the call, hiding
            // afterwards would undo the showing in the callback.
            SetShowUI(false);
            const bool opened = extra->RateApp([this](EButtonResponse r) {
                Answer(std::string("ZeloUI: OnClickUI: _RateApp = ") + ResponseName(r));
                SetShowUI(true);
            });
            Answer(tag + " = " + Flag(opened));
            break;
        }
        case N::_RateAppGoto:
            extra->RateAppGotoMarket();
            Answer(tag + " = done");
            break;
        case N::_OpenSite:
            extra->OpenSite();
            Answer(tag + " = done");
            break;
        case N::_MoreGames:
            extra->MoreGames();
            Answer(tag + " = done");
            break;
        case N::_ShareLink:
            extra->SharedLink("Title!", m_inviteLink);
            Answer(tag + " = done");
            break;
        case N::_ShareImage:
            extra->SharedImage("Title!!! \n\n " + m_inviteLink, "lang_en", "png");
            Answer(tag + " = done");
            break;
        case N::_Setting:
            // The status doubles as the visibility: closed(false) hides the overlay as the
            // settings appear, closed(true) brings it back. The language is read again each time,
            // because the player may have changed it on that screen.
            center->LoadScenaSetting(
                [this](bool isStatus) {
                    SetShowUI(isStatus);
                    Answer(std::string("ZeloGUI: OnSettingClosed: ") + Flag(isStatus));
                    if (IZeloCenter* c = ZeloCenter::_this()) SetLanguage(c->GetLanguage());
                },
                [] { Answer("ZeloGUI: OnSettingFinish: ... "); });
            break;
        case N::_ChangeOrientation: {
            // Starts from the registry's code, not from the one the screen reports, as the two can
            // differ.
            const int next = NextOrientation(Layouts::_eScreenOrientation());
            center->ChangeOrientation(next);
            Answer(tag + " = " + std::to_string(next));
            LayoutButtons();
            break;
        }
        case N::_BannerShow:
            Answer(tag + " = " + Flag(ads->BannerShow()));
            break;
        case N::_BannerHide:
            ads->BannerHide();
            Answer(tag + " = done");
            break;
        case N::_BannerFonSet:
            // The toggle works on the overlay's own record, which is not read back from the ads
            // facade.
            m_isBannerBackgraund = !m_isBannerBackgraund;
            ads->BannerSetFon(m_isBannerBackgraund);
            Answer(tag + " = " + Flag(m_isBannerBackgraund));
            break;
        case N::_BannerFonColor: {
            // The upper end of Range is exclusive, so five colours give an index from 0 to 4.
            const int i = engine().random().Range(0, static_cast<int>(kFonColors.size()));
            const eng::Color c = kFonColors[static_cast<size_t>(i)];
            ads->BannerFonColor(c);
            Answer(tag + " = " + std::to_string(i));
            break;
        }
        case N::_BannerSetGravity:
            m_bannerGravity = NextGravity(m_bannerGravity);
            ads->BannerSetGravity(m_bannerGravity);
            Answer(tag + " = " + GravityName(m_bannerGravity));
            break;
        case N::_InterShow:
            SetShowUI(false);
            // The first callback only logs; the second shows the overlay again whatever the
            // status, so an advertisement that was not shown does not leave it hidden.
            ads->InterstitialShow(
                [](bool isBefore) {
                    Answer("ZeloGUI: OnClick: InterstitialShow: Before: status = " +
                           Flag(isBefore));
                },
                [this](EAdUnitStatus status) {
                    Answer(std::string("ZeloGUI: OnClick: InterstitialShow: OnClosed: status = ") +
                           GetMemberName(status));
                    SetShowUI(true);
                });
            break;
        case N::_RewardIsReady:
            Answer(tag + " = " + GetMemberName(ads->RewardIsReady()));
            break;
        case N::_RewardGetTime:
            Answer(tag + " = " + std::to_string(ads->RewardGetTimeToShowing()));
            break;
        case N::_RewardShow:
            // The overlay stays visible here, unlike with _InterShow, and the two strings passed
            // to the callback are ignored.
            ads->RewardShow(
                [](bool isFinish, const std::string&, const std::string&) {
                    Answer("ZeloGUI: OnClick: OnRewardShow: _isFinish = " + Flag(isFinish));
                },
                "keyTest", "valueTest");
            break;
        case N::_RewardShowIgnory:
            ads->RewardShowIgnore(
                [](bool isFinish, const std::string&, const std::string&) {
                    Answer("ZeloGUI: OnClick: RewardShowIgnore: _isFinish = " + Flag(isFinish));
                },
                "keyTest", "valueTest");
            break;
        case N::_AppQuitTry:
            SetShowUI(false);
            extra->AppQuitTry([this](EButtonResponse r) {
                Answer(std::string("ZeloGUI: OnClick: _AppQuitTry: _eButtonResponse = ") +
                       ResponseName(r));
                // Only _YES quits, and the overlay then stays hidden; every other response, _ESC
                // included, brings it back.
                if (r == EButtonResponse::_YES) {
                    if (IZeloCenter* c = ZeloCenter::_this()) c->AppQuit();
                    return;
                }
                SetShowUI(true);
            });
            break;
        case N::_AppQuit:
            // Logged before the call, since the application may be on its way out afterwards.
            Answer(tag + " = quitting");
            center->AppQuit();
            break;
        case N::_:
            break;
    }
}

}  // namespace service
