#pragma once

#include "service/core/desktop/DesktopAdLook.h"
#include "service/core/desktop/IDesktopAdPresenter.h"

#include <memory>
#include <string>

namespace eng {
class Camera;
class GameObject;
class SpriteRenderer;
class Sprite;
class TextMesh;
}  // namespace eng

namespace service {

// Draws the desktop plugin's ads over the game: a banner strip, and a
// full-screen panel with a close button. Its objects sit far from the game
// on a layer of their own, seen by a camera of their own that draws last,
// one world unit to the screen pixel.
class SpriteAdPresenter final : public IDesktopAdPresenter {
public:
    static constexpr int kLayer = 31;

    // `host` holds the overlay's objects; `interactive`: a player is there to
    // close the ads.
    SpriteAdPresenter(eng::GameObject& host, DesktopAdLook look, bool interactive);

    void ShowBanner(const DesktopAdView& view) override;
    void HideBanner() override;
    void ShowPanel(const DesktopAdView& view) override;
    void UpdatePanel(float rewardSecondsLeft) override;
    void HidePanel() override;
    bool interactive() const override { return m_interactive; }

    // The overlay's root object (tests look inside).
    eng::GameObject* root() const { return m_root; }

    // "Reward in {s} s" with the whole seconds left (rounded up).
    static std::string RewardText(const std::string& pattern, float secondsLeft);

private:
    eng::GameObject* Child(eng::GameObject* parent, const std::string& name);
    eng::SpriteRenderer* Rect(eng::GameObject* parent, const std::string& name, eng::Color color,
                              int order);
    eng::TextMesh* Text(eng::GameObject* parent, const std::string& name, eng::Color color,
                        int order);
    void Place(eng::SpriteRenderer* rect, const eng::Rect& pixels);
    void Place(eng::TextMesh* text, eng::Vec2 pixels, float heightPixels);
    void FitCamera();
    void UpdateCamera();

    DesktopAdLook m_look;
    bool m_interactive;
    std::shared_ptr<eng::Sprite> m_white;
    eng::GameObject* m_root = nullptr;
    eng::GameObject* m_cameraObject = nullptr;
    eng::Camera* m_camera = nullptr;
    eng::GameObject* m_banner = nullptr;
    eng::SpriteRenderer* m_strip = nullptr;
    eng::TextMesh* m_bannerText = nullptr;
    eng::GameObject* m_panel = nullptr;
    eng::SpriteRenderer* m_shade = nullptr;
    eng::SpriteRenderer* m_card = nullptr;
    eng::TextMesh* m_title = nullptr;
    eng::TextMesh* m_reward = nullptr;
    eng::TextMesh* m_network = nullptr;
    eng::SpriteRenderer* m_button = nullptr;
    eng::TextMesh* m_buttonText = nullptr;
};

}  // namespace service
