/*
 * Turns frame time into whole counted seconds and does the once-a-second work on them. IETimer
 * gathers unpaused frame time and calls OnSecond, which reports session time and counts down the
 * banner loader's m_showTime. Init starts the sequence; after Stop, m_isRun stays false, so a
 * later Init would start a sequence that ends at once.
 */
#include "service/ads/ThreadTimer.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "service/ads/AdUnitLoader.h"
#include "service/ads/IScenarioAdUnit.h"
#include "service/core/ServiceLifetime.h"
#include "service/net/NetRequest.h"

namespace service {

ThreadTimer* ThreadTimer::mc_this = nullptr;

void ThreadTimer::Create(eng::Behaviour* sequenceHost) {
    if (mc_this) return;
    auto* timer = new ThreadTimer(sequenceHost);
    mc_this = timer;
    ServiceLifetime::AtShutdown([timer] {
        if (mc_this == timer) mc_this = nullptr;
        // The sequence runs on this object's fields, so it has to be stopped before the delete.
        if (eng::Engine* engine = eng::Engine::TryGet())
            engine->scheduler().Stop(timer->m_sequence);
        delete timer;
    });
}

void ThreadTimer::Init() {
    if (m_sequence.IsRunning()) return;
    if (!m_sequenceHost) {
        eng::Log::Error("ThreadTimer: Init: no sequence host; session time is not counted");
        return;
    }
    m_sequence = m_sequenceHost->StartSequence(IETimer(), "ThreadTimer");
}

void ThreadTimer::SetSessionPeriod(int period) {
    if (period <= 0) {
        eng::Log::Error("ThreadTimer: SetSessionPeriod: ERROR : " + std::to_string(period) +
                        " is no period; kept " + std::to_string(m_sessionSendPeriod));
        return;
    }
    m_sessionSendPeriod = period;
}

int ThreadTimer::GetActiveTimeInSecond(int add) {
    m_activeTimeSecond += add;
    return m_activeTimeSecond;
}

void ThreadTimer::Stop() {
    m_isRun = false;
    if (m_sequenceHost) m_sequenceHost->StopAllSequences();
}

eng::Sequence ThreadTimer::IETimer() {
    while (m_isRun) {
        co_await eng::WaitFrame{};
        if (m_isAppPause || m_isRateAppPause || !m_isRun) continue;
        m_timeSecOne += eng::Time::deltaTime();
        // Subtracting keeps the remainder: 0.98 plus a 0.05 frame leaves 0.03 for the next second.
        // A frame yields one second at most, so a long frame is made up over the following ones.
        if (m_timeSecOne > 1.0f) {
            m_timeSecOne -= 1.0f;
            OnSecond();
        }
    }
}

void ThreadTimer::OnSecond() {
    ++m_activeTimeSecond;
    if (m_activeTimeSecond - m_sessionTime >= m_sessionSendPeriod) {
        // Moves by one period, not to the current time: with a period of 13 the reports say 13,
        // 26, 39 even if a check comes late.
        m_sessionTime += m_sessionSendPeriod;
        if (INetRequest* net = NetRequest::_this()) net->SendSessionTime(m_sessionTime);
    }
    if (!mc_adUnitLoader) return;
    IScenarioAdUnit* banner = mc_adUnitLoader->_scenario();
    if (!banner || !banner->_isShowing()) return;
    --mc_adUnitLoader->m_showTime;
    if (mc_adUnitLoader->m_showTime <= 0) {
        // Set before the scenario is told, so a value written during the rotation is not
        // overwritten here.
        mc_adUnitLoader->m_showTime = -1;
        banner->OnTimerFinish();
    }
}

void ThreadTimer::BannerFinishTimer() {
    if (mc_adUnitLoader) mc_adUnitLoader->m_showTime = 0;
}

}  // namespace service
