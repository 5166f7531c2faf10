/*
 * Builds the service UI registry, lays it out for the screen and routes presses to buttons.
 * CreateOn finds or instantiates the component and calls Init, which publishes it through static
 * pointers and does the first layout. From then on every layout, whether from an orientation
 * report or from a size change that Update notices, ends in ApplyOrientation, which recomputes the
 * screen size, rebuilds the shared sprites and only then tells the registered views. Presses take
 * a separate path: Update, PrimaryPress, DispatchClick, OwnerOf, then the owning view's OnClick.
 */
#include "service/ui/Layouts.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextMesh.h"
#include "service/ads/AdLayouts.h"
#include "service/ui/AButton.h"
#include "service/ui/ALayout.h"
#include "service/ui/AView.h"
#include "service/ui/ColliderForMainCameraGames.h"
#include "service/ui/Fader.h"
#include "service/ui/LayoutAppQuit.h"
#include "service/ui/LayoutBanner.h"
#include "service/ui/LayoutBannerFon.h"
#include "service/ui/LayoutInterstitial.h"
#include "service/ui/LayoutRateApp.h"
#include "service/ui/LayoutReward.h"
#include "service/ui/Locales.h"

#include <algorithm>
#include <cmath>

namespace service {

namespace {

constexpr eng::SpriteBorder kRectBorder{60, 60, 60, 60};

// One shared sprite source: pivot, nine-slice border and pixels per unit in
// portrait and landscape.
struct SpriteSource {
    // A pointer to member, so one static table serves any registry; RebuildSprites resolves it
    // against its own object.
    ZImageOR Layouts::*field;
    eng::Vec2 pivot;
    eng::SpriteBorder border;
    // A larger value makes a smaller sprite: 540 texture pixels of mr_switchBg span 1.08 units in
    // portrait (540 / 500) and 1 unit in landscape (540 / 540).
    float portrait, landscape;
};

const SpriteSource kSpriteSources[] = {
    {&Layouts::mr_switchBg, {0.5f, 0.5f}, {}, 500, 540},
    {&Layouts::mr_switchPoint, {0.5f, 0.5f}, {}, 1100, 1200},
    {&Layouts::mr_music, {0.5f, 0.5f}, {}, 400, 440},
    {&Layouts::mr_sound, {0.5f, 0.5f}, {}, 400, 440},
    {&Layouts::mr_exit, {0.5f, 0.5f}, {}, 940, 640},
    {&Layouts::mr_rect_180_angle_0_pivol_center, {0.5f, 0.5f}, kRectBorder, 600, 600},
    {&Layouts::mr_rect_180_angle_0_pivol_topLeft, {0, 1}, kRectBorder, 180, 180},
    {&Layouts::mr_rect_180_angle_0_pivol_topCenter, {0.5f, 1}, kRectBorder, 600, 600},
    {&Layouts::mr_rect_180_angle_0_pivol_bottonCenter, {0.5f, 0}, kRectBorder, 600, 600},
    {&Layouts::mr_rect_180_angle_34_pivol_center, {0.5f, 0.5f}, kRectBorder, 600, 600},
};

}  // namespace

// Each string is the key its member is registered under. The keys are independent of the C++
// names, so renaming a member does not rename its key.
void Layouts::Fields(eng::FieldSet<Layouts>& f) {
    f.Add("mc_colliderForMainCameraGames", &Layouts::mc_colliderForMainCameraGames)
        .Add("mc_camera", &Layouts::mc_camera)
        .Add("mac_showPopUp", &Layouts::mac_showPopUp)
        .Add("mac_buttonClick", &Layouts::mac_buttonClick)
        .Add("mh_objBackgroundFullDark", &Layouts::mh_objBackgroundFullDark)
        .Add("mc_fader", &Layouts::mc_fader)
        .Add("mc_layoutBannerFon", &Layouts::mc_layoutBannerFon)
        .Add("mr_bannerInstall", &Layouts::mr_bannerInstall)
        .Add("mr_dizoRiz", &Layouts::mr_dizoRiz)
        .Add("mr_interClosed", &Layouts::mr_interClosed)
        .Add("mr_interClosedIcon", &Layouts::mr_interClosedIcon)
        .Add("mr_interStar", &Layouts::mr_interStar)
        .Add("mr_interInstallPortrait", &Layouts::mr_interInstallPortrait)
        .Add("mr_switchBg", &Layouts::mr_switchBg)
        .Add("mr_switchPoint", &Layouts::mr_switchPoint)
        .Add("mr_music", &Layouts::mr_music)
        .Add("mr_sound", &Layouts::mr_sound)
        .Add("mr_exit", &Layouts::mr_exit)
        .Add("mr_rect_180_angle_0_pivol_center", &Layouts::mr_rect_180_angle_0_pivol_center)
        .Add("mr_rect_180_angle_0_pivol_topLeft", &Layouts::mr_rect_180_angle_0_pivol_topLeft)
        .Add("mr_rect_180_angle_0_pivol_topCenter", &Layouts::mr_rect_180_angle_0_pivol_topCenter)
        .Add("mr_rect_180_angle_0_pivol_bottonCenter",
             &Layouts::mr_rect_180_angle_0_pivol_bottonCenter)
        .Add("mr_rect_180_angle_34_pivol_center", &Layouts::mr_rect_180_angle_34_pivol_center);
}

Layouts* Layouts::CreateOn(eng::GameObject& center) {
    // The search includes inactive objects, so a registry that is switched off is found instead of
    // a second one being built beside it.
    Layouts* layouts = center.GetComponentInChildren<Layouts>(/*includeInactive=*/true);
    if (!layouts) {
        eng::Engine& engine = center.engine();
        if (engine.resources().Exists(kTemplatePath, eng::ResourceKind::Template)) {
            eng::GameObject* ui = engine.Instantiate(kTemplatePath, center.transform().position(),
                                                     {}, &center.transform());
            layouts = ui ? ui->GetComponentInChildren<Layouts>(true) : nullptr;
        }
    }
    if (!layouts) {
        eng::Log::Error(std::string("Layouts: CreateOn: ERROR : no layout registry (template '") +
                        kTemplatePath + "')");
        return nullptr;
    }
    // Runs for a found registry as well as a new one; m_isInit turns a repeated call into a no-op.
    layouts->Init();
    return layouts;
}

const char* Layouts::OrientationName(int code) {
    static const char* const kNames[] = {"Unknown",       "Portrait",       "PortraitUpsideDown",
                                         "LandscapeLeft", "LandscapeRight", "AutoRotation"};
    // Codes outside 0 to 5, such as -1 or 6, also read "Unknown" instead of indexing past the
    // table.
    return code >= 0 && code <= 5 ? kNames[code] : "Unknown";
}

// Codes 0, 5 and anything out of range give none, which ChangeOrientation ignores and Init treats
// as portrait.
Layouts::Family Layouts::FamilyOf(int code) {
    if (code == 1 || code == 2) return Family::portrait;
    if (code == 3 || code == 4) return Family::landscape;
    return Family::none;
}

void Layouts::OnRemove() {
    // Only the registry that is currently published clears the shared state; removing another
    // instance must not unhook the live one.
    if (mi_this == this) {
        mi_this = nullptr;
        mi_dizoRizTextures = nullptr;
        mi_settingsSprites = nullptr;
        me_screenOrientation = 5;
        AdLayouts::Reset();
    }
}

void Layouts::Init() {
    if (m_isInit) return;
    // Set before the work starts, so a call that comes back here during initialisation returns at
    // once.
    m_isInit = true;
    // Published before the steps below, so code they run can already reach the registry through
    // _this().
    mi_this = this;
    if (mc_fader) mc_fader->Init();
    Locales::Create();
    if (mc_colliderForMainCameraGames) mc_colliderForMainCameraGames->Init();
    mi_dizoRizTextures = this;
    mi_settingsSprites = this;
    me_screenOrientation = engine().screen().orientation;
    // Anything but a landscape code is laid out as portrait.
    if (FamilyOf(me_screenOrientation) == Family::landscape) {
        SetOrientationLandscape();
    } else {
        SetOrientationPortrait();
    }
    // Has to follow the first layout: the sprite is created by RebuildSprites and the size by
    // GetLeftX, both inside ApplyOrientation.
    if (mc_fader) mc_fader->Set(_rect_180_angle_0_pivol_center(), m_screenFullSize);
    if (mc_layoutBannerFon) mc_layoutBannerFon->Init();
    GetLeftX();
    RegisterAdLayouts();
}

void Layouts::RegisterAdLayouts() {
    // The ads code asks for them when an own-network ad is to be drawn; each
    // is built on the first ask.
    AdLayouts::SetBannerFactory([]() -> ILayoutBanner* { return LayoutBanner::Create(); });
    AdLayouts::SetInterstitialFactory(
        []() -> ILayoutInterstitial* { return LayoutInterstitial::Create(); });
    AdLayouts::SetRewardFactory([]() -> ILayoutInterstitial* { return LayoutReward::Create(); });
    AdLayouts::SetBannerFonFactory([]() -> ILayoutBannerFon* { return LayoutBannerFon::_this(); });
}

int Layouts::GetLanguage() {
    ILocales* locales = Locales::_this();
    return locales ? locales->GetLanguage() : Locales::kEnglish;
}

// Returns the dialog's own answer to Show. Without a dialog the result is false and the callback
// is not called from here.
bool Layouts::RateApp(DL_OnButtonResponce _onButtonResponce) {
    LayoutRateApp::Create();
    // No dialog: its template is missing (CreateLayout's error line).
    ILayoutRateApp* dialog = LayoutRateApp::_this();
    return dialog && dialog->Show(std::move(_onButtonResponce));
}

void Layouts::AppQuitTry(DL_OnButtonResponce _onButtonResponce) {
    LayoutAppQuit::Create();
    if (LayoutAppQuit* dialog = LayoutAppQuit::_this()) {
        dialog->Show(std::move(_onButtonResponce));
        return;
    }
    // No dialog (its template is missing, logged by CreateLayout): "later",
    // so the game goes on.
    StartSequence(IEAnswerLater(std::move(_onButtonResponce)), "IEAnswerLater");
}

// The callback is taken by value so that it lives in the coroutine across the wait. Waiting a
// frame means the answer arrives after AppQuitTry has returned, never inside the caller's own
// call.
eng::Sequence Layouts::IEAnswerLater(DL_OnButtonResponce onResponse) {
    co_await eng::WaitFrame{};
    if (onResponse) onResponse(EButtonResponse::_LAITER);
}

// Measures the view from the camera's lower left corner. With the camera 2 units tall, a 1080 x
// 1920 screen is 1.125 units wide, so m_xLeft is -0.5625 and the full size {1.125, 2}. Without a
// camera both keep their former values.
void Layouts::GetLeftX() {
    if (!mc_camera) return;
    // Relative to the camera: the layouts are its children.
    const eng::Vec3 corner = mc_camera->ScreenToWorldPoint({0, 0, 0});
    m_xLeft = corner.x - mc_camera->transform().position().x;
    m_screenFullSize = {-2 * m_xLeft, 2};
}

// Creates every shared sprite anew at the family's pixels per unit. Users that keep a sprite must
// fetch it again afterwards, which is why this runs before the background and the views are
// updated.
void Layouts::RebuildSprites(bool landscape) {
    for (const SpriteSource& s : kSpriteSources) {
        ZImageOR& source = this->*s.field;
        source.CreateSprite(s.pivot, s.border, landscape ? s.landscape : s.portrait);
    }
}

void Layouts::SetOrientationPortrait() {
    ApplyOrientation(Family::portrait);
}

void Layouts::SetOrientationLandscape() {
    ApplyOrientation(Family::landscape);
}

// The order matters: screen size first, then sprites, then the users of both. The views come last
// so that they read finished values from the registry.
void Layouts::ApplyOrientation(Family family) {
    const bool landscape = family == Family::landscape;
    GetLeftX();
    eng::Log::Error(std::string(landscape ? "Layouts: SetOrientationLandscape: LandscapeSet = "
                                          : "Layouts: SetOrientationPortrait: PortraitSet = ") +
                    OrientationName(me_screenOrientation));
    RebuildSprites(landscape);
    if (mh_objBackgroundFullDark) {
        mh_objBackgroundFullDark->sprite = _rect_180_angle_0_pivol_center();
        mh_objBackgroundFullDark->drawMode = eng::SpriteDrawMode::Sliced;
        mh_objBackgroundFullDark->size = m_screenFullSize;
    }
    if (mc_fader) mc_fader->SetOrientation(m_screenFullSize);
    if (mc_colliderForMainCameraGames) {
        if (landscape) {
            mc_colliderForMainCameraGames->SetOrientationLandscape(m_screenFullSize);
        } else {
            mc_colliderForMainCameraGames->SetOrientationPortrait(m_screenFullSize);
        }
    }
    // Recorded before the views are called. A view registered during the loop below is missing
    // from the copy, but AddFrameSetOrientation reads this value and lays it out for the new
    // family, once.
    m_laidOut = family;
    m_laidOutWidth = engine().screen().width;
    m_laidOutHeight = engine().screen().height;
    // A copy: a view may register another while it lays itself out.
    const std::vector<IAView*> views = ml_iViews;
    for (IAView* view : views) {
        if (landscape) {
            view->SetOrientationLandscape();
        } else {
            view->SetOrientationPortrait();
        }
    }
}

// A turn within one family, such as 3 to 4, only stores the new code, since the layout is the same
// for both. A change of family, such as 1 to 3, lays everything out again.
void Layouts::ChangeOrientation(int code) {
    const Family family = FamilyOf(code);
    if (family == Family::none) return;
    // The family last laid out decides, not the last code: a start that read
    // 0 or 5 was laid out as portrait, and a landscape report must turn it.
    if (family != m_laidOut) {
        // Stored first because ApplyOrientation logs it, and views can read it through
        // _eScreenOrientation() while they lay themselves out.
        me_screenOrientation = code;
        ApplyOrientation(family);
        return;
    }
    eng::Log::Error(std::string("Layouts: ChangeOrientation: ERROR : _screenOrientation = ") +
                    OrientationName(code) +
                    "   me_screenOrientation = " + OrientationName(me_screenOrientation));
    me_screenOrientation = code;
    eng::Log::Error(std::string("Layouts: ChangeOrientation: PortraitSet__ = ") +
                    OrientationName(code));
}

// The registry keeps a plain pointer and has no call to unregister, so a view must stay alive for
// as long as layout or language changes can reach it. A null view is ignored, and a duplicate is
// refused because it would get each change twice.
void Layouts::AddFrameSetOrientation(IAView* view) {
    if (!view) return;
    if (std::find(ml_iViews.begin(), ml_iViews.end(), view) != ml_iViews.end()) {
        eng::Log::Error("Layouts: AddFrameSetOrientation: ERROR : a view registered twice");
        return;
    }
    ml_iViews.push_back(view);
    if (ILocales* locales = Locales::_this()) view->SetLanguage(locales->GetLanguage());
    // The family on screen, also when the last code read was 0 or 5.
    if (m_laidOut == Family::landscape) {
        view->SetOrientationLandscape();
    } else if (m_laidOut == Family::portrait) {
        view->SetOrientationPortrait();
    }
}

// Only tells the views. The loaded texts and the saved language are changed by
// Locales::SetLanguageActive, not here.
void Layouts::SetLanguage(int languageID) {
    const std::vector<IAView*> views = ml_iViews;
    for (IAView* view : views)
        view->SetLanguage(languageID);
}

// Gives the width of the widest word, not of the whole text. With advances of 10 for each letter,
// "ab cde" measures 20 and 30; the 30, at character size 1 and scale 1, returns 3. Only a space
// ends a word, so a line break does not.
float Layouts::GetTextMeshWidth(eng::TextMesh* text) {
    if (!text) return 0;
    const std::u32string chars = eng::DecodeUtf8(text->text);
    int widest = 0, word = 0;
    for (char32_t c : chars) {
        if (c == U' ') {
            widest = std::max(widest, word);
            word = 0;
            continue;
        }
        word += text->CharacterAdvance(c);
    }
    // The last word has no space after it, so it is compared here.
    widest = std::max(widest, word);
    // The absolute value keeps the width positive for a mirrored object with a negative x scale.
    return text->characterSize * static_cast<float>(widest) *
           std::abs(text->transform().lossyScale().x) * 0.1f;
}

void Layouts::SetFullDarkScreen(bool active) {
    if (mh_objBackgroundFullDark) mh_objBackgroundFullDark->gameObject().SetActive(active);
}

std::optional<eng::Vec2> Layouts::PrimaryPress() const {
    const eng::Input& input = engine().input();
    // One press a frame: a backend may report one click as a touch and as
    // the mouse.
    for (const eng::Touch& touch : input.touches()) {
        if (touch.phase == eng::TouchPhase::Began) return touch.position;
    }
    if (input.GetMouseButtonDown()) return input.mousePosition();
    return std::nullopt;
}

AView* Layouts::OwnerOf(const AButton& button) {
    AView* nearest = button.gameObject().GetComponentInParent<AView>();
    if (!nearest) return nullptr;
    if (nearest->TakesClicks()) return nearest;
    // Only a layout that is active may pass the click on to a view below it; a plain view that
    // takes no clicks ends the search.
    if (!dynamic_cast<ALayout*>(nearest) || !nearest->isActiveAndEnabled()) return nullptr;
    for (AView* view : nearest->gameObject().GetComponentsInChildren<AView>()) {
        if (view != nearest && view->TakesClicks()) return view;
    }
    return nullptr;
}

bool Layouts::DispatchClick(eng::Vec2 screenPoint) {
    if (!mc_camera) return false;
    const eng::Vec3 world = mc_camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    // Restricts the test to the camera's own layer, so colliders on other layers cannot take the
    // press. Layer 5, for example, gives mask 32.
    const std::uint32_t mask = 1u << static_cast<unsigned>(mc_camera->gameObject().layer());
    eng::Collider2D* hit = engine().physics2D().OverlapPoint(world.xy(), mask);
    if (!hit) return false;
    // Only this one collider is considered. If it has no button the press stops here, which is how
    // a blocker shields the buttons behind it.
    auto* button = hit->gameObject().GetComponent<AButton>();
    if (!button || !button->isActiveAndEnabled()) return false;
    // Looked up before the click, so a button without an owner is not pressed at all.
    AView* owner = OwnerOf(*button);
    if (!owner) return false;
    // The callback holds a plain pointer, so the owning view must be alive whenever Click runs it.
    button->Click([owner](AButton& pressed) { owner->OnClick(pressed); });
    return true;
}

void Layouts::Update() {
    const eng::Screen& screen = engine().screen();
    // A window turned or resized: a family change is an orientation report,
    // a new size within the family lays the same family out again.
    if (m_laidOut != Family::none &&
        (screen.width != m_laidOutWidth || screen.height != m_laidOutHeight)) {
        // A square window counts as landscape.
        const Family now = screen.width >= screen.height ? Family::landscape : Family::portrait;
        if (now != m_laidOut) {
            ChangeOrientation(screen.orientation);
        }
        // Tested again because ChangeOrientation may not have laid anything out: a code of 0 or 5,
        // or one of the old family, leaves the recorded size stale. The old family is then laid
        // out at the new size. Either way the size gets recorded, so this happens once for each
        // change, not every frame.
        if (screen.width != m_laidOutWidth || screen.height != m_laidOutHeight) {
            ApplyOrientation(m_laidOut);
        }
    }
    // Comes after the layout, so a press is tested against what the new size put on screen.
    if (std::optional<eng::Vec2> press = PrimaryPress()) DispatchClick(*press);
}

}  // namespace service
