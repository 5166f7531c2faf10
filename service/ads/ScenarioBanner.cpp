/*
 * Shows a loaded banner once a caller has asked for one, and takes it down while something else
 * covers the game. Show asks the ad unit loader for a ready unit, then hands that loader to
 * ThreadTimer, which counts the show time down while m_isShowing is true. When the time is up,
 * OnTimerFinish starts the next load, and OnLoaded puts the new banner up unless a pause is held.
 */
#include "service/ads/ScenarioBanner.h"

#include "service/ads/AdLayouts.h"
#include "service/ads/DizoRiz.h"
#include "service/ads/ExampleBanner.h"
#include "service/ads/ThreadTimer.h"
#include "service/ui/SettingsOpener.h"

namespace service {

ScenarioBanner::ScenarioBanner(eng::Behaviour* sequenceHost)
    : Scenario(EAdUnitType::_BANNER, sequenceHost) {}

void ScenarioBanner::Create(eng::Behaviour* sequenceHost) {
    if (mc_this) return;
    mc_this = new ScenarioBanner(sequenceHost);
    if (IsOwnNetworkOn()) AdLayouts::Banner();
    // The settings screen hides the banner while it is up.
    SettingsOpener::SetBannerPause([](bool pause) { return mc_this && mc_this->SetPause(pause); });
    Adopt(mc_this, [] {
        SettingsOpener::SetBannerPause(nullptr);
        mc_this = nullptr;
    });
}

std::unique_ptr<ExampleAdUnit> ScenarioBanner::CreateTemplateAdUnit(EAdNetworkType::E network,
                                                                    const UnitIds& ids) {
    return std::make_unique<ExampleBanner>(network, ids, &mc_adUnitLoader);
}

void ScenarioBanner::PauseWithFon(bool _isPause) {
    if (!mc_this) return;
    const bool shown = mc_this->SetPause(_isPause);
    if (IDizoRiz* ads = IDizoRiz::_this()) ads->BannerSetFon(shown);
}

bool ScenarioBanner::Show() {
    // Set before the readiness test, so a request that finds nothing loaded still counts and
    // OnLoaded can show the banner later.
    m_isStartered = true;
    if (m_isShowing) return true;
    if (mc_adUnitLoader.ShowAdUnitReady() != EAdUnitStatus::_READY) {
        m_isShowing = false;
        return false;
    }
    m_isPause = false;
    m_isShowing = true;
    if (ThreadTimer* timer = ThreadTimer::_this()) timer->BannerStartTimer(&mc_adUnitLoader);
    return true;
}

void ScenarioBanner::Hide() {
    mc_adUnitLoader.Hide();
    m_isShowing = false;
}

bool ScenarioBanner::SetPause(bool _isPause) {
    if (!m_isStartered) return false;
    m_isPause = _isPause;
    // With nothing loaded this answers false, yet the pause is already cleared, so the next
    // OnLoaded can show.
    if (!_isPause) return Show();
    Hide();
    return false;
}

void ScenarioBanner::SetGravity() {
    const IDizoRizGet* ads = DizoRiz::_thisGet();
    const EGravity gravity = ads ? ads->_eBannerGravity() : EGravity::BOTTOM;
    for (auto& [network, unit] : md_adUnitExample) {
        if (network != EAdNetworkType::_ERROR && unit) unit->SetGravity(gravity);
    }
    if (!IsOwnNetworkOn()) return;
    if (ILayoutBanner* layout = AdLayouts::Banner()) layout->SetGravity(gravity);
}

void ScenarioBanner::OnLoaded() {
    if (m_isStartered && !m_isPause) Show();
}

void ScenarioBanner::OnTimerFinish() {
    m_isShowing = false;
    mc_adUnitLoader.OnTimerFinish();
    ExampleAdUnit::RunLoadNextAdUnit(this);
}

void ScenarioBanner::RunLoadNextAdUnit() {
    // Show returns early while this flag is set, so after a network destroyed its banner a stale
    // true would keep the next one off the screen.
    m_isShowing = false;
    Scenario::RunLoadNextAdUnit();
}

}  // namespace service
