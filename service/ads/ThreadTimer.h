#pragma once

#include "engine/core/Sequence.h"

namespace eng {
class Behaviour;
}

namespace service {

class AdUnitLoader;

// The session and banner timer: counts the player's active seconds on the
// center's sequence host (paused time is not counted), reports the session
// time every period, and counts the banner's show time down while the banner
// scenario is showing; when it has run out the scenario rotates the banner
// (IScenarioAdUnit::OnTimerFinish, through the banner loader). Created with
// the center, started at the end of its start-up, stopped on quit. Its single
// instance ends with the engine.
class ThreadTimer {
public:
    static constexpr int kFirstSessionPeriod = 13;

    static void Create(eng::Behaviour* sequenceHost);
    static ThreadTimer* _this() { return mc_this; }

    // Starts the timing sequence on the sequence host.
    void Init();
    void SetSessionPeriod(int period);
    void OnAppPause(bool paused) { m_isAppPause = paused; }
    // The banner's loader, whose show time is counted from now on.
    void BannerStartTimer(AdUnitLoader* loader) { mc_adUnitLoader = loader; }
    // The banner's show time ends: it rotates at the next counted second.
    void BannerFinishTimer();
    // The rate dialog's own pause, apart from the app's, so closing the
    // dialog never releases a pause the app still holds.
    void SetRateAppPause(bool paused) { m_isRateAppPause = paused; }
    // Adds `add` to the active seconds and answers the sum.
    int GetActiveTimeInSecond(int add);
    // Stops counting and every timed sequence on the sequence host.
    void Stop();

    bool _isRun() const { return m_isRun; }
    bool _isAppPause() const { return m_isAppPause; }
    bool _isRateAppPause() const { return m_isRateAppPause; }
    int _sessionSendPeriod() const { return m_sessionSendPeriod; }
    int _sessionTime() const { return m_sessionTime; }
    int _activeTimeSecond() const { return m_activeTimeSecond; }
    AdUnitLoader* _adUnitLoader() const { return mc_adUnitLoader; }

private:
    explicit ThreadTimer(eng::Behaviour* host) : m_sequenceHost(host) {}
    eng::Sequence IETimer();
    // One counted second.
    void OnSecond();

    static ThreadTimer* mc_this;

    eng::Behaviour* m_sequenceHost;
    eng::SequenceHandle m_sequence;
    float m_timeSecOne = 0;
    int m_activeTimeSecond = 0;
    int m_sessionTime = 0;
    int m_sessionSendPeriod = kFirstSessionPeriod;
    AdUnitLoader* mc_adUnitLoader = nullptr;
    bool m_isRun = true;
    bool m_isAppPause = false;
    bool m_isRateAppPause = false;
};

}  // namespace service
