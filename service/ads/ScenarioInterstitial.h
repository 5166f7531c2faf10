#pragma once

#include "service/ads/DizoRizDelegates.h"
#include "service/ads/Scenario.h"

#include <limits>
#include <optional>

namespace service {

// The interstitial's scenario. A request shows the loaded ad when the
// period since the last show has passed; otherwise, or when nothing is
// ready, it is answered at once with the reason. Every request is answered
// exactly once, through the main-thread queue (a later frame), to its own
// callbacks. While one show is under way the screen is dark behind it, the
// game's touches are blocked and the banner is paused.
class ScenarioInterstitial final : public Scenario {
public:
    static void Create(eng::Behaviour* sequenceHost);
    static ScenarioInterstitial* _this() { return mc_this; }

    EAdUnitStatus IsReady() const { return mc_adUnitLoader._eAdUnitStatus(); }
    void Show(DL_OnInterstitialBeforeShow _onInterstitialBeforeShow,
              DL_OnInterstitialClosed _onInterstitialClosed);
    // The ad has gone: the screen and the banner come back, the request is
    // answered _SHOWED and the next rule loads.
    void Destroy() override;
    // The network could not show the ad: undone as after a show, answered
    // _FAILED.
    void OnShowFailed() override;
    // Ends the request under way (if any) with `status`.
    void OnShowStatus(EAdUnitStatus status);

    // Whether a request waits for its show to end.
    bool _isPending() const { return m_request.has_value(); }

    std::unique_ptr<ExampleAdUnit> CreateTemplateAdUnit(EAdNetworkType::E network,
                                                        const UnitIds& ids) override;

private:
    struct Request {
        DL_OnInterstitialBeforeShow beforeShow;
        DL_OnInterstitialClosed closed;
    };

    explicit ScenarioInterstitial(eng::Behaviour* sequenceHost);
    // Answers one request on the main thread's next pass.
    static void Report(Request request, EAdUnitStatus status);
    // Takes the screen for a show, or gives it back.
    void TakeScreen(bool take);

    inline static ScenarioInterstitial* mc_this = nullptr;
    // Game-clock seconds when the last show started; "never" at creation.
    static constexpr std::int64_t kNeverShown = std::numeric_limits<std::int64_t>::min() / 4;
    std::int64_t m_timeShowingLast = kNeverShown;
    // The request whose show is under way.
    std::optional<Request> m_request;
    bool m_isScreenTaken = false;
};

}  // namespace service
