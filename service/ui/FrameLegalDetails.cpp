/*
 * Shows one legal text in a sliding, scrollable pop-up with a back button and a link to the same
 * document on the site. SetType loads the text, Show slides the frame in, and the back button
 * slides it out and hands control to the owning page. Update turns touches or the mouse into one
 * pointer, which either drags the Scroll or presses a button when it is released. The link hangs
 * below the text, so a change of text, font or width has to be followed by PlaceLink, and the
 * scroll is set after that.
 */
#include "service/ui/FrameLegalDetails.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "service/core/UrlCheck.h"
#include "service/core/ZeloCenter.h"
#include "service/ui/IFrameLegal.h"
#include "service/ui/Layouts.h"
#include "service/ui/Locales.h"
#include "service/ui/Scroll.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace service {

namespace {
// Sizes per orientation; W is the screen width, L the left edge.
struct Look {
    eng::Vec2 backFromRight;  // (−L − x, y) from the root
    eng::Vec2 backPlate;
    float textFont;
    int linkFont;
};
constexpr Look kPortrait{{0.08f, 1.88f}, {0.08f, 0.08f}, 0.42f, 22};
constexpr Look kLandscape{{0.233f, 1.767f}, {0.1f, 0.1f}, 0.68f, 33};
constexpr float kBodyWidthShare = 0.84f;  // of the screen width
constexpr float kHeaderHeight = 0.3f;     // the strip under the back button
constexpr float kHeaderBleed = 0.1f;      // past each side, so its corners are off screen
constexpr float kLineGap = 0.006f;        // between the link text and its underline

// What the pointer does this frame, followed by finger (or the mouse).
struct Pointer {
    enum Phase { none, down, held, up } phase = none;
    eng::Vec2 position;
};

// This frame's pointer events in order: a quick tap may go down and up
// within one frame.
std::vector<Pointer> ReadPointer(const eng::Input& input, int& finger, int noFinger, int mouse) {
    std::vector<Pointer> events;
    bool seen = false;
    for (const eng::Touch& t : input.touches()) {
        // Only a new touch is taken up, and only while none is followed, so a second finger cannot
        // take over a drag.
        if (finger == noFinger && t.phase == eng::TouchPhase::Began) {
            finger = t.fingerId;
            seen = true;
            events.push_back({Pointer::down, t.position});
        } else if (finger == t.fingerId && finger != noFinger) {
            seen = true;
            if (t.phase == eng::TouchPhase::Ended || t.phase == eng::TouchPhase::Canceled) {
                // Freed inside the loop, so a touch that begins later in the same list can be
                // taken up in this frame.
                finger = noFinger;
                events.push_back({Pointer::up, t.position});
            } else if (t.phase != eng::TouchPhase::Began) {
                events.push_back({Pointer::held, t.position});
            }
        }
    }
    // The mouse counts only in a frame without touch events, so a touch that has just ended is not
    // followed at once by a mouse press.
    if (finger == noFinger && events.empty() && input.GetMouseButtonDown()) {
        finger = mouse;
        return {{Pointer::down, input.mousePosition()}};
    }
    // A click that goes down and up within one frame still gives both events: down in this frame,
    // up in the next, when the button is found released.
    if (finger == mouse) {
        if (input.GetMouseButton()) return {{Pointer::held, input.mousePosition()}};
        finger = noFinger;
        return {{Pointer::up, input.mousePosition()}};
    }
    if (finger != noFinger && !seen) {
        // The finger went without an end (the input was reset): a release
        // nowhere, so it ends a drag and presses nothing.
        finger = noFinger;
        events.push_back({Pointer::up, {-1e6f, -1e6f}});
    }
    return events;
}
}  // namespace

void FrameLegalDetails::Fields(eng::FieldSet<FrameLegalDetails>& f) {
    AFrame::Fields(f);
    f.Add("mh_transButBack", &FrameLegalDetails::mh_transButBack)
        .Add("mc_butBack", &FrameLegalDetails::mc_butBack)
        .Add("mh_boxColliderScroll", &FrameLegalDetails::mh_boxColliderScroll)
        .Add("mc_ysBgFon", &FrameLegalDetails::mc_ysBgFon)
        .Add("mc_ysHeader", &FrameLegalDetails::mc_ysHeader)
        .Add("mh_transBody", &FrameLegalDetails::mh_transBody)
        .Add("mh_textBody", &FrameLegalDetails::mh_textBody)
        .Add("mh_transBodyLink", &FrameLegalDetails::mh_transBodyLink)
        .Add("mh_textBodyLink", &FrameLegalDetails::mh_textBodyLink)
        .Add("mc_butLink", &FrameLegalDetails::mc_butLink)
        .Add("mh_spRenLine", &FrameLegalDetails::mh_spRenLine);
}

// The result is the last part of the text's resource path, so the spelling has to match the
// resource names.
const char* FrameLegalDetails::NameOf(EButtonSettings document) {
    return document == EButtonSettings::_TERMS_OF_USE ? "_TERMS_OF_USE" : "_PRIVACY_POLISY";
}

std::string FrameLegalDetails::LinkOf(std::string_view siteBase, EButtonSettings document) {
    return std::string(siteBase) +
           (document == EButtonSettings::_TERMS_OF_USE ? "/terms" : "/policy");
}

// The Scroll sits on the same object as the drag collider, so a hit on that collider leads
// straight to it.
Scroll* FrameLegalDetails::scroll() const {
    return mh_boxColliderScroll ? mh_boxColliderScroll->gameObject().GetComponent<Scroll>()
                                : nullptr;
}

void FrameLegalDetails::Init() {
    AFrame::Init();
    Hide();
    if (ISettingsSprites* sprites = Layouts::_getISettingsSprites())
        mc_ysBgFon.SetSprite(sprites->_rect_180_angle_0_pivol_center());
}

void FrameLegalDetails::SetType(EButtonSettings document) {
    if (document != EButtonSettings::_PRIVACY_POLISY &&
        document != EButtonSettings::_TERMS_OF_USE) {
        eng::Log::Error("FrameLegalDetails: SetType: ERROR : not a legal document: " +
                        std::to_string(static_cast<int>(document)));
        // A wrong value leaves the previous document, its text and its link as they were.
        return;
    }
    // Kept for OpenLink, which builds the address from it when the link is pressed.
    me_buttonType = document;
    const std::string path = std::string(kTextPath) + NameOf(document);
    std::optional<std::string> text = engine().resources().LoadText(path);
    if (!text) eng::Log::Error("FrameLegalDetails: SetType: ERROR : no text " + path);
    // A missing text gives an empty body, and the link then moves up to just under the top.
    if (mh_textBody) mh_textBody->text = text.value_or("");
    if (mh_textBodyLink) {
        ILocales* locales = Locales::_this();
        mh_textBodyLink->text = locales ? locales->GetLocale("legallinkToSite") : "legallinkToSite";
    }
    PlaceLink();
}

// Puts the link under the text and fits its underline and touch box to it. The text's height
// depends on its font and width, so both must be set before this runs.
void FrameLegalDetails::PlaceLink() {
    if (!mh_transBodyLink) return;
    const float textHeight = mh_textBody ? mh_textBody->preferredHeight() : 0;
    // The box holds the whole text, so the text is drawn wherever it has
    // been dragged (a renderer is culled by its box).
    if (mh_textBody) mh_textBody->size = {mh_textBody->size.x, textHeight};
    const eng::Vec3 p = mh_transBodyLink->localPosition();
    mh_transBodyLink->SetLocalPosition({p.x, -kLinkGap - textHeight, p.z});
    if (!mh_textBodyLink) return;
    // The whole line's width (the registry's measure is the widest word).
    const eng::Rect r = mh_textBodyLink->localRect();
    const eng::Vec3 s = mh_textBodyLink->transform().localScale();
    // The rect is in the text's own units and the scale converts it. A rect at (0, -0.5), 4 wide
    // and 1 high, at scale 0.1 gives a size of 0.4 by 0.1, an underline at -0.05 - 0.006 = -0.056
    // and a box centred on (0.2, 0).
    const eng::Vec2 size{r.w * s.x, r.h * s.y};
    if (mh_spRenLine) {
        mh_spRenLine->size = {size.x, mh_spRenLine->size.y};
        const eng::Vec3 at = mh_spRenLine->transform().localPosition();
        mh_spRenLine->transform().SetLocalPosition({at.x, r.y * s.y - kLineGap, at.z});
    }
    if (mc_butLink && mc_butLink->_zImageWithBox()._boxCollider2d()) {
        eng::BoxCollider2D* box = mc_butLink->_zImageWithBox()._boxCollider2d();
        box->size = size;
        box->offset = {(r.x + r.w / 2) * s.x, (r.y + r.h / 2) * s.y};
    }
}

void FrameLegalDetails::SetRootY(float y) {
    eng::Transform& root = mh_trans ? *mh_trans : transform();
    const eng::Vec3 p = root.localPosition();
    root.SetLocalPosition({p.x, y, p.z});
}

void FrameLegalDetails::SetBgAlpha(float alpha) {
    eng::SpriteRenderer* bg = mc_ysBgFon._spRen();
    if (!bg) return;
    bg->color.a = std::clamp(alpha, 0.0f, 1.0f);
}

void FrameLegalDetails::SetBackShown(bool shown) {
    if (mh_transButBack) mh_transButBack->gameObject().SetActive(shown);
}

void FrameLegalDetails::SetDragEnabled(bool enabled) {
    if (mh_boxColliderScroll) mh_boxColliderScroll->SetEnabled(enabled);
    // A drag in progress is let go too, or it would go on moving the text after the collider is
    // off.
    if (!enabled) mi_scroll = nullptr;
}

void FrameLegalDetails::Show() {
    // A slide still running is stopped first, or two sequences would move the root and the
    // background against each other.
    StopSequence(m_sequence);
    AFrame::Show();
    m_finger = kNoFinger;
    if (Scroll* s = scroll()) s->SetPositionDefault(mh_transBodyLink);
    m_sequence = StartSequence(IEShow(), "IEShow");
}

// Slides the root from 0 up to kRootShownY while the background fades in. The alpha follows s
// directly and the position follows the layout's curve, or s itself without a layout. With a step
// of 0.25 a frame, s is drawn at 0.25, 0.5 and 0.75, and the fourth frame leaves the loop.
eng::Sequence FrameLegalDetails::IEShow() {
    SetBgAlpha(0);
    if (eng::SpriteRenderer* bg = mc_ysBgFon._spRen()) bg->gameObject().SetActive(true);
    const ILayout* layouts = Layouts::_this();
    for (float s = 0;;) {
        s += eng::Time::deltaTime() * kShowSpeed;
        if (s >= 1) break;
        SetBgAlpha(s);
        SetRootY(kRootShownY * (layouts ? layouts->_acShowPopUp().Evaluate(s) : s));
        co_await eng::WaitFrame{};
    }
    // The loop ends before drawing s = 1, so the exact end values are set here, however long the
    // last frame was.
    SetBgAlpha(1);
    SetRootY(kRootShownY);
    OnShow();
}

// Dragging and the back button come only after the slide, so neither can act on a frame that is
// still moving.
void FrameLegalDetails::OnShow() {
    SetDragEnabled(true);
    SetBackShown(true);
}

eng::Sequence FrameLegalDetails::IEHide() {
    // Both go before the slide starts: the frame can no longer be dragged or sent back while it
    // leaves.
    SetBackShown(false);
    SetDragEnabled(false);
    const ILayout* layouts = Layouts::_this();
    for (float s = 1;;) {
        s -= eng::Time::deltaTime() * kHideSpeed;
        if (s <= 0) break;
        SetBgAlpha(s);
        SetRootY(kRootShownY * (layouts ? layouts->_acShowPopUp().Evaluate(s) : s));
        co_await eng::WaitFrame{};
    }
    if (eng::SpriteRenderer* bg = mc_ysBgFon._spRen()) bg->gameObject().SetActive(false);
    // Back to the height from which the next IEShow starts.
    SetRootY(0);
    OnHide();
}

void FrameLegalDetails::OnHide() {
    if (mi_frameLegal) {
        // The owner calls Hide on this frame itself and also frees its list, which stays blocked
        // until then. Without an owner the frame has only itself to hide.
        mi_frameLegal->OnHideFrameDetails();
    } else {
        Hide();
    }
}

void FrameLegalDetails::Hide() {
    SetDragEnabled(false);
    SetBackShown(false);
    // A touch still down is forgotten, so its release is not taken for a press when the frame is
    // next shown.
    m_finger = kNoFinger;
    AFrame::Hide();
}

eng::Collider2D* FrameLegalDetails::ColliderAt(eng::Vec2 screenPoint) const {
    const ILayout* layouts = Layouts::_this();
    eng::Camera* camera = layouts ? layouts->_camera() : nullptr;
    if (!camera) return nullptr;
    const eng::Vec3 world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    // Only the layer of the camera's own object is tested: layer 5 gives the mask 1 << 5 = 32.
    // Colliders on other layers are passed over.
    const std::uint32_t mask = 1u << static_cast<unsigned>(camera->gameObject().layer());
    return engine().physics2D().OverlapPoint(world.xy(), mask);
}

void FrameLegalDetails::Update() {
    for (const Pointer& p : ReadPointer(engine().input(), m_finger, kNoFinger, kMouse))
        OnPointer(p.phase == Pointer::down, p.phase == Pointer::held, p.position);
}

// A press only looks for a Scroll to drag; buttons wait for the release. The Scroll works in world
// units, so the pointer's height is converted once for both Down and Moving.
void FrameLegalDetails::OnPointer(bool down, bool held, eng::Vec2 position) {
    const ILayout* layouts = Layouts::_this();
    eng::Camera* camera = layouts ? layouts->_camera() : nullptr;
    const float worldY =
        camera ? camera->ScreenToWorldPoint({position.x, position.y, 0}).y : position.y;
    if (down) {
        if (mi_scroll) return;
        m_collider2D = ColliderAt(position);
        if (!m_collider2D) return;
        if (auto* s = m_collider2D->gameObject().GetComponent<Scroll>();
            s && s->isActiveAndEnabled()) {
            mi_scroll = s;
            mi_scroll->Down(worldY);
        }
        return;
    }
    if (held) {
        if (mi_scroll) mi_scroll->Moving(worldY);
        return;
    }
    // The release that ends a drag presses nothing, even if it comes over the link or the back
    // button.
    if (mi_scroll) {
        mi_scroll = nullptr;
        return;
    }
    m_collider2D = ColliderAt(position);
    if (!m_collider2D) return;
    auto* button = m_collider2D->gameObject().GetComponent<AButton>();
    // The query finds any collider on the layer, including buttons of other frames; only those
    // under this frame are pressed from here.
    if (!button || !button->isActiveAndEnabled() || !button->transform().IsChildOf(&transform()))
        return;
    button->Click([this](AButton& pressed) { OnClick(pressed); });
}

void FrameLegalDetails::OnClick(AButton& button) {
    auto* b = dynamic_cast<AButtonSetting*>(&button);
    if (!b) return;
    switch (b->_eButton()) {
        case EButtonSettings::_BACK:
            // Ignored while a slide is running, so a second press cannot start another IEHide
            // beside the first.
            if (!m_sequence.IsRunning()) m_sequence = StartSequence(IEHide(), "IEHide");
            break;
        case EButtonSettings::_LEGAL_TO_LINK:
            OpenLink();
            break;
        default:
            // Tabs and the return button wait until the text is closed.
            break;
    }
}

void FrameLegalDetails::OpenLink() {
    IZeloCenterExtra* center = ZeloCenter::_thisExtra();
    if (!center) {
        eng::Log::Error("FrameLegalDetails: OpenLink: ERROR : no service center");
        return;
    }
    // The site base comes from the app's settings: only a web address opens.
    const std::string base = center->_urlYourSite();
    const std::string url = LinkOf(base, me_buttonType);
    if (!UrlCheck::IsWebUrl(base) || !UrlCheck::IsWebUrl(url)) {
        eng::Log::Error("FrameLegalDetails: OpenLink: ERROR : not a web URL: " + url);
        return;
    }
    eng::Log::Info("FrameLegalDetails: OpenLink: " + url);
    // A refusal by the system is only logged; the text stays open.
    if (!engine().platform().OpenUrl(url))
        eng::Log::Error("FrameLegalDetails: OpenLink: the system did not open " + url);
}

// Sizes everything for the screen and orientation. The order matters: font and width first, then
// PlaceLink, which measures the text with them, then the scroll, which takes the link's new place.
void FrameLegalDetails::Layout(bool landscape) {
    const Look& look = landscape ? kLandscape : kPortrait;
    const ILayout* layouts = Layouts::_this();
    const float xLeft = layouts ? layouts->_xLeft() : -1;
    const eng::Vec2 screen = layouts ? layouts->_screenFullSize() : eng::Vec2{2, 2};
    ISettingsSprites* sprites = Layouts::_getISettingsSprites();
    if (sprites) {
        mc_ysBgFon.SetSprite(sprites->_rect_180_angle_0_pivol_center(), screen);
        mc_ysHeader.SetSprite(sprites->_rect_180_angle_0_pivol_center(),
                              {screen.x + 2 * kHeaderBleed, kHeaderHeight});
        if (mc_butBack) mc_butBack->_zImageWithBox().SetSprite(sprites->_exit(), look.backPlate);
    } else {
        mc_ysBgFon.SetSize(screen);
    }
    if (mh_transButBack) {
        const eng::Vec3 p = mh_transButBack->localPosition();
        mh_transButBack->SetLocalPosition(
            {-xLeft - look.backFromRight.x, look.backFromRight.y, p.z});
    }
    if (mc_ysHeader._spRen()) {
        eng::Transform& h = mc_ysHeader._spRen()->transform();
        const eng::Vec3 p = h.localPosition();
        // On a screen 2 units tall the strip's centre is at 2 - 0.15 = 1.85, so it spans 1.7 to 2
        // and lies behind the back button's height in both orientations.
        h.SetLocalPosition({p.x, screen.y - kHeaderHeight / 2, p.z});
    }
    if (mh_boxColliderScroll) mh_boxColliderScroll->size = screen;
    if (mh_textBody) {
        mh_textBody->fontSize = look.textFont;
        mh_textBody->size = {kBodyWidthShare * screen.x, mh_textBody->size.y};
    }
    if (mh_transBody) {
        // Centred in world space on the camera, so the text is in the middle of the screen
        // wherever the frame's parent stands; y and z are kept.
        const eng::Vec3 p = mh_transBody->position();
        const float centreX =
            layouts && layouts->_camera() ? layouts->_camera()->transform().position().x : 0.0f;
        mh_transBody->SetPosition({centreX, p.y, p.z});
    }
    if (mh_textBodyLink) mh_textBodyLink->fontSize = look.linkFont;
    PlaceLink();
    if (Scroll* s = scroll()) s->ResetPosition(mh_transBodyLink);
    // The scroll has just been reset, so a drag begun in the old layout must not carry on from its
    // old grab point.
    mi_scroll = nullptr;
}

void FrameLegalDetails::SetOrientationPortrait() {
    Layout(false);
}

void FrameLegalDetails::SetOrientationLandscape() {
    Layout(true);
}

}  // namespace service
