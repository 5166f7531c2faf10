#pragma once

#include "service/ads/Scenario.h"

namespace service {

// The banner's scenario. Not started until some caller asks for a banner;
// from then on a loaded banner shows by itself unless paused (an
// interstitial on screen, the settings screen open). The session timer
// counts its show time while it shows and rotates it when that has run out.
class ScenarioBanner final : public Scenario {
public:
    static void Create(eng::Behaviour* sequenceHost);
    static ScenarioBanner* _this() { return mc_this; }
    // Pauses or resumes the banner (when the scenario exists) and gives the
    // facade's backdrop the answer: off while paused, on when a banner
    // shows again. For the screens that cover the game (an interstitial,
    // the settings).
    static void PauseWithFon(bool _isPause);

    // Starts banners; true when one is on screen now (also when it was).
    bool Show();
    void Hide();
    // Pausing hides the banner and answers false; unpausing answers Show().
    // False (and nothing changes) before the first Show.
    bool SetPause(bool _isPause);
    // The ads settings' gravity to every ad unit and the banner layout.
    void SetGravity();

    void OnLoaded() override;
    void OnTimerFinish() override;
    // A new load means the banner on screen, if any, has gone (its show time
    // ran out or its network destroyed it).
    void RunLoadNextAdUnit() override;
    bool _isShowing() const override { return m_isShowing; }
    bool _isStartered() const { return m_isStartered; }
    bool _isPause() const { return m_isPause; }

    std::unique_ptr<ExampleAdUnit> CreateTemplateAdUnit(EAdNetworkType::E network,
                                                        const UnitIds& ids) override;

private:
    explicit ScenarioBanner(eng::Behaviour* sequenceHost);

    inline static ScenarioBanner* mc_this = nullptr;
    bool m_isShowing = false;
    bool m_isStartered = false;
    bool m_isPause = false;
};

}  // namespace service
