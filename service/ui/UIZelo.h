#pragma once

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldLoad.h"
#include "service/ads/EGravity.h"
#include "service/ui/UIButton.h"

#include <array>
#include <string>
#include <vector>

namespace eng {
class Camera;
}

namespace service {

// The developer's test overlay: a grid of buttons, each calling one
// operation of the service center or the ads facade, every answer written to
// the log. It starts the service center itself when it runs first, has its
// own camera and click test, and is not part of the game (its own scene,
// `--scene ServiceTest`).
class UIZelo : public eng::Behaviour {
public:
    static constexpr const char* kButtonTemplate = "Zelo/UI/buttonUI";
    static constexpr int kRowCount = 9;
    static constexpr int kColCount = 3;
    static constexpr float kRowHeight = 0.22222222f;
    // A column is a third of the view, which is 2 × aspect wide.
    static constexpr float kColumnShare = 2.0f / 3.0f;
    static constexpr float kPortraitTextFactor = 1.1f;
    static constexpr int kFontWide = 44;  // labels when the screen is wider than tall
    static constexpr int kFontTall = 28;
    static constexpr int kSettingButton = 7;  // the eighth button made: _Setting
    // The grid, column by column (−1, 0, 1), rows 0 to 8 from the top.
    static const std::array<EButtonName, kRowCount * kColCount> kGrid;

    eng::Camera* mc_camera = nullptr;
    std::string m_inviteLink = "https://toygarage.example/invite";

    static void Fields(eng::FieldSet<UIZelo>& f);
    static UIZelo* _this() { return mc_this; }

    // The gravity after `g` in the overlay's walk over the six positions.
    static EGravity NextGravity(EGravity g);
    // The orientation asked for after `code`: 1 → 3 → 1, 2 → 4, else 2.
    static int NextOrientation(int code);
    static const char* GravityName(EGravity g);

    void OnClickUI(EButtonName name);
    // Relabels with a language id (the settings button shows it).
    void SetLanguage(int languageID);
    // The overlay takes taps and is drawn (true), or neither.
    void SetShowUI(bool show);
    void LayoutButtons();

    const std::vector<UIButton*>& buttons() const { return ml_buttonUI; }
    UIButton* Find(EButtonName name) const;
    EGravity _bannerGravity() const { return m_bannerGravity; }
    bool _isShowUI() const { return m_isShowUI; }
    bool _isBannerBackgraund() const { return m_isBannerBackgraund; }
    int orientationRequests() const { return m_orientationRequests; }

protected:
    void Start() override;
    void Update() override;
    void OnRemove() override;

private:
    void StartCenter();
    void CreateButtons();
    // The platform's orientation against the one last asked for: a request
    // only when the platform's has changed.
    void FollowOrientation();

    std::vector<UIButton*> ml_buttonUI;
    EGravity m_bannerGravity = EGravity::BOTTOM;
    bool m_isShowUI = true;
    bool m_isBannerBackgraund = false;
    int m_askedOrientation = -1;
    int m_orientationRequests = 0;
    int m_laidOutWidth = 0, m_laidOutHeight = 0;
    inline static UIZelo* mc_this = nullptr;
};

}  // namespace service
