/*
 * Builds a small scene of its own once, in the constructor, and afterwards only moves, fills,
 * shows and hides its parts. Every part hangs under one root, where a local position equals a
 * screen pixel counted from the bottom left. Each show call sets positions and texts first, then
 * activates its group and lets UpdateCamera decide whether the overlay camera runs. The banner and
 * the panel are separate groups, so either can be up without the other.
 */
#include "service/core/desktop/SpriteAdPresenter.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/text/TextMesh.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace service {
namespace {

// A character's width, as a share of the text's height, with some margin.
constexpr float kCharWidthShare = 0.6f;

}  // namespace

namespace {

// Far from anything the game's cameras look at.
constexpr eng::Vec3 kOrigin{-100000, -100000, 0};

}  // namespace

SpriteAdPresenter::SpriteAdPresenter(eng::GameObject& host, DesktopAdLook look, bool interactive)
    : m_look(std::move(look)), m_interactive(interactive) {
    eng::TextureDef white;
    // One plain white texture serves every rectangle, since each renderer brings its own color.
    white.width = 4;
    white.height = 4;
    white.fill = {255, 255, 255, 255};
    white.name = "DesktopPlugin/white";
    eng::SpriteDef sprite;
    sprite.texture = std::make_shared<eng::Texture>(white);
    // The pivot is the bottom-left corner, so Place can use a rectangle's x and y directly as the
    // position.
    sprite.pivot = {0, 0};
    sprite.pixelsPerUnit = 4;  // one unit square, scaled to each rectangle
    sprite.name = white.name;
    m_white = eng::Sprite::Create(sprite);

    m_root = Child(&host, "AdOverlay");
    m_root->transform().SetPosition(kOrigin);

    m_cameraObject = Child(m_root, "Camera");
    m_camera = m_cameraObject->AddComponent<eng::Camera>();
    m_camera->depth = 1000;  // after every other camera
    m_camera->clearColor = false;
    // A mask with only the bit of kLayer, so this camera draws nothing of other layers. The
    // literal is unsigned because the layer is 31, the top bit of a 32-bit int.
    m_camera->cullingMask = 1u << kLayer;

    m_banner = Child(m_root, "Banner");
    // Sorting orders stack the overlay: the banner uses 0 and 1, the panel 10 to 14, so the shade
    // covers a banner that is still up. Within each group a text lies one or more steps above the
    // rectangle behind it.
    m_strip = Rect(m_banner, "Strip", m_look.bannerColor, 0);
    m_bannerText = Text(m_banner, "Label", m_look.bannerTextColor, 1);

    m_panel = Child(m_root, "Panel");
    m_shade = Rect(m_panel, "Shade", m_look.shadeColor, 10);
    m_card = Rect(m_panel, "Card", m_look.cardColor, 11);
    m_title = Text(m_panel, "Title", m_look.textColor, 12);
    m_reward = Text(m_panel, "Reward", m_look.textColor, 12);
    m_network = Text(m_panel, "Network", m_look.textColor, 12);
    m_button = Rect(m_panel, "Close", m_look.buttonColor, 13);
    m_buttonText = Text(m_panel, "CloseLabel", m_look.textColor, 14);

    // Both groups start hidden, and this must come before UpdateCamera, which reads their active
    // flags and so leaves the camera off.
    m_banner->SetActive(false);
    m_panel->SetActive(false);
    UpdateCamera();
}

// The layer is set on every object made here, as the overlay camera would not see a part left on
// another layer.
eng::GameObject* SpriteAdPresenter::Child(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* object = parent->engine().CreateObject(name, &parent->transform());
    object->SetLayer(kLayer);
    return object;
}

eng::SpriteRenderer* SpriteAdPresenter::Rect(eng::GameObject* parent, const std::string& name,
                                             eng::Color color, int order) {
    auto* renderer = Child(parent, name)->AddComponent<eng::SpriteRenderer>();
    renderer->sprite = m_white;
    renderer->color = color;
    renderer->sortingOrder = order;
    return renderer;
}

eng::TextMesh* SpriteAdPresenter::Text(eng::GameObject* parent, const std::string& name,
                                       eng::Color color, int order) {
    auto* text = Child(parent, name)->AddComponent<eng::TextMesh>();
    text->color = color;
    text->sortingOrder = order;
    text->anchor = eng::TextAnchor::MiddleCenter;
    text->alignment = eng::TextAlignment::Center;
    text->characterSize = 10;  // one font pixel to the world unit, and so to the screen pixel
    return text;
}

// Overlay positions are screen pixels from the root.
void SpriteAdPresenter::Place(eng::SpriteRenderer* rect, const eng::Rect& pixels) {
    rect->transform().SetLocalPosition({pixels.x, pixels.y, 0});
    rect->transform().SetLocalScale({pixels.w, pixels.h, 1});
}

// The height is rounded to a whole font size and never goes below 8, even when a small rectangle
// asks for less.
void SpriteAdPresenter::Place(eng::TextMesh* text, eng::Vec2 pixels, float heightPixels) {
    text->transform().SetLocalPosition({pixels.x, pixels.y, 0});
    text->fontSize = std::max(8, static_cast<int>(std::lround(heightPixels)));
}

// The orthographic size is half the visible height, which makes one unit one pixel. On a 1920x1080
// screen the size is 540 and the camera sits at (960, 540), so the root's origin falls on the
// bottom-left corner. The -10 sets it back from the parts, which lie at z 0.
void SpriteAdPresenter::FitCamera() {
    const eng::Screen& screen = m_root->engine().screen();
    m_camera->orthographicSize = static_cast<float>(screen.height) / 2;
    m_cameraObject->transform().SetLocalPosition(
        {static_cast<float>(screen.width) / 2, static_cast<float>(screen.height) / 2, -10});
}

// The camera only runs while something is on screen, so it never stands in
// for the game's main camera.
void SpriteAdPresenter::UpdateCamera() {
    const bool visible = m_banner->activeSelf() || m_panel->activeSelf();
    // The screen size is read anew at each show or hide, because the window may have changed since
    // the last ad.
    if (visible) FitCamera();
    m_cameraObject->SetActive(visible);
}

void SpriteAdPresenter::ShowBanner(const DesktopAdView& view) {
    Place(m_strip, view.rect);
    m_bannerText->text =
        (view.isTesting ? m_look.testText : m_look.adText) + ": " +
        m_look.NetworkLabel(EAdNetworkType::GetMemberName(view.network), view.price);
    // The label fits the strip: its height is cut so that its width (about
    // half its height a character) stays inside.
    const float fitHeight =
        view.rect.w /
        (kCharWidthShare * static_cast<float>(std::max<std::size_t>(1, m_bannerText->text.size())));
    Place(m_bannerText, {view.rect.x + view.rect.w / 2, view.rect.y + view.rect.h / 2},
          std::min(view.rect.h * 0.4f, fitHeight));
    m_banner->SetActive(true);
    UpdateCamera();
}

void SpriteAdPresenter::HideBanner() {
    m_banner->SetActive(false);
    UpdateCamera();
}

void SpriteAdPresenter::ShowPanel(const DesktopAdView& view) {
    const eng::Rect& r = view.rect;
    Place(m_shade, r);
    // The card keeps a margin of 15% on each side. In a 1000x800 panel it starts at (150, 120) and
    // measures 700x560; the text heights below are shares of those 560 pixels, so the title is
    // about 67 high.
    const eng::Rect card{r.x + r.w * 0.15f, r.y + r.h * 0.15f, r.w * 0.7f, r.h * 0.7f};
    Place(m_card, card);
    m_title->text = view.isTesting ? m_look.testText : m_look.adText;
    Place(m_title, {card.x + card.w / 2, card.y + card.h * 0.65f}, card.h * 0.12f);
    m_network->text = m_look.NetworkLabel(EAdNetworkType::GetMemberName(view.network), view.price);
    Place(m_network, {card.x + card.w / 2, card.y + card.h * 0.5f}, card.h * 0.09f);
    // Cleared so that the countdown of an earlier rewarded ad does not linger; UpdatePanel fills
    // it again, and without that call the line stays blank.
    m_reward->text.clear();
    Place(m_reward, {card.x + card.w / 2, card.y + card.h * 0.3f}, card.h * 0.08f);
    Place(m_button, view.closeButton);
    m_buttonText->text = m_look.closeText;
    Place(
        m_buttonText,
        {view.closeButton.x + view.closeButton.w / 2, view.closeButton.y + view.closeButton.h / 2},
        view.closeButton.h * 0.6f);
    m_panel->SetActive(true);
    UpdateCamera();
}

void SpriteAdPresenter::UpdatePanel(float rewardSecondsLeft) {
    m_reward->text = rewardSecondsLeft > 0 ? RewardText(m_look.rewardWaitText, rewardSecondsLeft)
                                           : m_look.rewardDoneText;
}

// The camera keeps running here if a banner is still up.
void SpriteAdPresenter::HidePanel() {
    m_panel->SetActive(false);
    UpdateCamera();
}

// Rounding up keeps the count from reading 0 while time is left: 4.2 gives "5" and 0.3 gives "1".
// Only the first "{s}" is replaced, and a pattern without one is returned as it is.
std::string SpriteAdPresenter::RewardText(const std::string& pattern, float secondsLeft) {
    const std::string seconds =
        std::to_string(static_cast<int>(std::ceil(std::max(secondsLeft, 0.0f))));
    std::string text = pattern;
    const auto at = text.find("{s}");
    if (at != std::string::npos) text.replace(at, 3, seconds);
    return text;
}

}  // namespace service
