/*
 * Keeps the service layer's small persistent values in the engine's Prefs: client id, session
 * period, URL bases, scenario rules and reward counters. Create makes the single instance, and the
 * constructor writes the defaults when the marker key is missing. Reads go straight to Prefs, with
 * no copy held here, and the clock is used only to work out the reward time.
 */
#include "service/core/dbLocal.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Prefs.h"
#include "service/core/ServiceLifetime.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace service {

IdbLocal* dbLocal::mi_this = nullptr;

void dbLocal::Create(UnixClock clock) {
    if (mi_this) return;
    eng::Engine* engine = eng::Engine::TryGet();
    if (!engine) {
        eng::Log::Error("dbLocal: Create: no engine");
        return;
    }
    // The reset registered below owns the store and deletes it. Its m_prefs is a reference into
    // the engine, so the store must not outlive that engine.
    auto* store = new dbLocal(engine->prefs(), std::move(clock));
    mi_this = store;
    ServiceLifetime::AtShutdown([store] {
        // Cleared only if it still points to this store, so another instance set since then is
        // kept.
        if (mi_this == store) mi_this = nullptr;
        delete store;
    });
}

dbLocal::dbLocal(eng::Prefs& prefs, UnixClock clock)
    : m_prefs(prefs), m_clock(clock ? std::move(clock) : UnixClock(UnixTimeSeconds)) {
    // The id is an advertising id: keep it out of every log line from now on.
    eng::Log::AddSecret(_clientID());
    if (!m_prefs.HasKey(mk_marker)) WriteDefaults();
}

void dbLocal::WriteDefaults() {
    // The marker goes last: a process killed half-way writes the defaults
    // again on the next start instead of keeping a marker with no queues.
    m_prefs.SetInt(mk_sessionPeriod, 13);
    m_prefs.SetInt(mk_videoVolume, 21);
    m_prefs.SetString(ScenarioRulesKey(EAdUnitType::_BANNER), kDefaultRulesBanner);
    m_prefs.SetString(ScenarioRulesKey(EAdUnitType::_INTERSTITIAL), kDefaultRulesInterstitial);
    m_prefs.SetString(ScenarioRulesKey(EAdUnitType::_REWARD), kDefaultRulesReward);
    // A daily maximum of -1 means no limit, so _isRewardAvailable gives true without looking at
    // the 55.
    WriteRewardData(-1, 55, 0);
    m_prefs.SetInt(mk_marker, 0);
    // The setters below change Prefs without saving; only the first run saves explicitly.
    if (!m_prefs.Save()) eng::Log::Error("dbLocal: first run: the defaults could not be saved");
}

// The key's presence is the flag, not its value, so any call to the setter ends the first start,
// whichever bool it is given.
bool dbLocal::_firstStart() const {
    return !m_prefs.HasKey(mk_isFirstStart);
}

void dbLocal::_firstStart(bool /*value*/) {
    m_prefs.SetInt(mk_isFirstStart, 0);
}

std::string dbLocal::_clientID() const {
    return m_prefs.GetString(mk_clientID, "");
}

void dbLocal::_clientID(const std::string& value) {
    // Registered before it is stored; the constructor does the same for an id kept from an earlier
    // run.
    eng::Log::AddSecret(value);
    m_prefs.SetString(mk_clientID, value);
}

int dbLocal::_sessionPeriod() const {
    return m_prefs.GetInt(mk_sessionPeriod, 10);
}

void dbLocal::_sessionPeriod(int value) {
    // The floor is 10: a value of 4 is stored as 10, while 30 stays 30.
    m_prefs.SetInt(mk_sessionPeriod, std::max(value, 10));
}

int dbLocal::_videoVolume() const {
    return m_prefs.GetInt(mk_videoVolume, 21);
}

void dbLocal::_videoVolume(int value) {
    m_prefs.SetInt(mk_videoVolume, value);
}

std::string dbLocal::_domenUrlClick() const {
    return m_prefs.GetString(mk_domenUrlClick, "");
}
void dbLocal::_domenUrlClick(const std::string& value) {
    m_prefs.SetString(mk_domenUrlClick, value);
}
std::string dbLocal::_domenUrlImage() const {
    return m_prefs.GetString(mk_domenUrlImage, "");
}
void dbLocal::_domenUrlImage(const std::string& value) {
    m_prefs.SetString(mk_domenUrlImage, value);
}
std::string dbLocal::_domenUrlVideo() const {
    return m_prefs.GetString(mk_domenUrlVideo, "");
}
void dbLocal::_domenUrlVideo(const std::string& value) {
    m_prefs.SetString(mk_domenUrlVideo, value);
}

std::string dbLocal::ScenarioRulesKey(EAdUnitType::E type) {
    return std::string(mk_scenarioRules) + std::string(EAdUnitType::GetString(type));
}

std::string dbLocal::GetScenarioRules(EAdUnitType::E type) const {
    return m_prefs.GetString(ScenarioRulesKey(type), "");
}

void dbLocal::SetScenarioRules(EAdUnitType::E type, std::string_view rules) {
    // Empty rules are ignored, so the rules stored before, or the defaults, stay in force.
    if (rules.empty()) return;
    m_prefs.SetString(ScenarioRulesKey(type), rules);
}

void dbLocal::WriteRewardData(int countPerDayMax, int countShowing24,
                              std::int64_t nextShowAvailable) {
    m_prefs.SetInt(mk_rewardCountPerDayMax, countPerDayMax);
    m_prefs.SetInt(mk_rewardCountShowing24, countShowing24);
    m_prefs.SetInt(mk_rewardNextShowAvailable, NarrowToInt32(nextShowAvailable));
}

void dbLocal::SetRewardData(int _countPerDayMax, int _rewardCountShowing24,
                            std::int64_t _rewardNextShowAvailable) {
    WriteRewardData(_countPerDayMax, _rewardCountShowing24, _rewardNextShowAvailable);
}

bool dbLocal::_isRewardAvailable() const {
    // A negative maximum, or none stored, means no daily limit; neither the count nor the time is
    // then checked.
    if (m_prefs.GetInt(mk_rewardCountPerDayMax, -1) < 0) return true;
    return m_prefs.GetInt(mk_rewardCountShowing24, 0) <
               m_prefs.GetInt(mk_rewardCountPerDayMax, 0) &&
           _isRewardTimeOk() >= 0;
}

// Seconds from now until the stored time, negative once it has passed: with 1000 stored and the
// clock at 940 the result is 60, at 1030 it is -30. The subtraction is done in 64 bits and
// clamped, so a far-off clock cannot flip the sign.
int dbLocal::_isRewardTimeOk() const {
    const std::int64_t next = m_prefs.GetInt(mk_rewardNextShowAvailable, 0);
    return NarrowToInt32(next - m_clock());
}

}  // namespace service
