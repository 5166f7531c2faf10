/*
 * Runs one full-screen ad at a time, from request to answer. Show either refuses through Report,
 * or takes the screen, stores the request and starts the ad under a start guard. The show ends
 * through Destroy, OnShowFailed or the failure branch in Show, which give the screen back before
 * OnShowStatus empties m_request and reports the result. A filled m_request marks a show under
 * way, so it must be emptied before another can start.
 */
#include "service/ads/ScenarioInterstitial.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "service/ads/AdLayouts.h"
#include "service/ads/DizoRiz.h"
#include "service/ads/ExampleInterstitial.h"
#include "service/ads/ScenarioBanner.h"
#include "service/core/CrashReports.h"
#include "service/core/MonotonicClock.h"
#include "service/ui/ColliderForMainCameraGames.h"
#include "service/ui/Layouts.h"

namespace service {

ScenarioInterstitial::ScenarioInterstitial(eng::Behaviour* sequenceHost)
    : Scenario(EAdUnitType::_INTERSTITIAL, sequenceHost) {}

void ScenarioInterstitial::Create(eng::Behaviour* sequenceHost) {
    if (mc_this) return;
    mc_this = new ScenarioInterstitial(sequenceHost);
    if (IsOwnNetworkOn()) AdLayouts::Interstitial();
    Adopt(mc_this, [] { mc_this = nullptr; });
}

std::unique_ptr<ExampleAdUnit> ScenarioInterstitial::CreateTemplateAdUnit(EAdNetworkType::E network,
                                                                          const UnitIds& ids) {
    return std::make_unique<ExampleInterstitial>(network, ids, &mc_adUnitLoader);
}

void ScenarioInterstitial::Report(Request request, EAdUnitStatus status) {
    auto answer = [request = std::move(request), status] {
        // An accepted request already had beforeShow(true) inside Show, so this false marks its
        // end; a refused one gets just the false.
        if (request.beforeShow) request.beforeShow(false);
        if (request.closed) request.closed(status);
    };
    if (eng::Engine* engine = eng::Engine::TryGet()) {
        engine->mainThreadQueue().Post(std::move(answer));
    } else {
        answer();
    }
}

void ScenarioInterstitial::Show(DL_OnInterstitialBeforeShow _onInterstitialBeforeShow,
                                DL_OnInterstitialClosed _onInterstitialClosed) {
    Request request{std::move(_onInterstitialBeforeShow), std::move(_onInterstitialClosed)};
    // One show at a time; a request meanwhile is answered at once and the
    // one under way keeps its callbacks.
    if (m_request) return Report(std::move(request), EAdUnitStatus::_WAIT_PERIOD);
    const IDizoRizGet* ads = DizoRiz::_thisGet();
    const std::int64_t now = MonotonicSeconds();
    // With the last show at 100 and a period of 60, a request at 159 is refused and one at 160
    // passes. kNeverShown is a quarter of the type's minimum, so adding the period does not
    // overflow and the first request passes.
    if (!ads || !ads->_interstitialIsUse() ||
        now < m_timeShowingLast + ads->_interstitialPeriodShow()) {
        return Report(std::move(request), EAdUnitStatus::_WAIT_PERIOD);
    }
    const EAdUnitStatus status = mc_adUnitLoader._eAdUnitStatus();
    if (status != EAdUnitStatus::_READY) return Report(std::move(request), status);
    TakeScreen(true);
    // Stored before the callback and the network run, so a Show made from either is answered
    // _WAIT_PERIOD and an early close finds its request.
    m_request = std::move(request);
    if (m_request->beforeShow) m_request->beforeShow(true);
    const EAdUnitStatus shown = ShowFirstAvailableAdUnit();
    if (shown != EAdUnitStatus::_READY) {
        CrashReports::CrashError("ScenarioInterstitial", "Show", "11122",
                                 "this should never happen");
        TakeScreen(false);
        OnShowStatus(shown);
        return;
    }
    // Set after the network accepted the show, so a refusal costs no waiting period; a failure
    // reported later through OnShowFailed leaves it set.
    m_timeShowingLast = now;
    GuardShowStart([this] { OnShowFailed(); });
}

void ScenarioInterstitial::TakeScreen(bool take) {
    if (take == m_isScreenTaken) return;
    m_isScreenTaken = take;
    if (ILayout* layout = Layouts::_this()) layout->SetFullDarkScreen(take);
    if (IColliderForMainCameraGames* blockers = ColliderForMainCameraGames::_this())
        blockers->SetFullScreen(take);
    ScenarioBanner::PauseWithFon(take);
}

void ScenarioInterstitial::OnShowStatus(EAdUnitStatus status) {
    EndShowGuard();
    if (!m_request) return;
    // Emptied before Report, which runs the callbacks at once when there is no engine, so a new
    // Show from the closed callback is not taken for an overlap.
    Request request = std::move(*m_request);
    m_request.reset();
    Report(std::move(request), status);
}

void ScenarioInterstitial::Destroy() {
    TakeScreen(false);
    OnShowStatus(EAdUnitStatus::_SHOWED);
    ExampleAdUnit::RunLoadNextAdUnit(this);
}

void ScenarioInterstitial::OnShowFailed() {
    eng::Log::Error("ScenarioInterstitial: OnShowFailed: the network could not show the ad");
    TakeScreen(false);
    OnShowStatus(EAdUnitStatus::_FAILED);
    ExampleAdUnit::RunLoadNextAdUnit(this);
}

}  // namespace service
