#pragma once

#include "service/core/IdbLocal.h"
#include "service/core/UnixTime.h"

#include <string_view>

namespace eng {
class Prefs;
}

namespace service {

// The local store: a thin typed layer over the engine's preferences store.
// Its construction writes the defaults once per install (first run) and saves
// them at once. The setters that save write to the store, and the engine puts
// it on disk at the end of the frame: one write for a whole server reply.
class dbLocal final : public IdbLocal {
public:
    // Preferences keys; the texts are part of the stored format.
    static constexpr std::string_view mk_marker = "zelo_dbLocal_6.1.1";
    static constexpr std::string_view mk_isFirstStart = "mk_isFirstStart";
    static constexpr std::string_view mk_clientID = "mk_clientID";
    static constexpr std::string_view mk_sessionPeriod = "mk_sessionPeriod";
    static constexpr std::string_view mk_videoVolume = "mk_videoVolume";
    static constexpr std::string_view mk_domenUrlClick = "mk_domenUrlClick";
    static constexpr std::string_view mk_domenUrlImage = "mk_domenUrlImage";
    static constexpr std::string_view mk_domenUrlVideo = "mk_domenUrlVideo";
    static constexpr std::string_view mk_scenarioRules = "mk_scenarioRules_";
    static constexpr std::string_view mk_rewardCountPerDayMax = "mk_rewardCountPerDayMax";
    static constexpr std::string_view mk_rewardCountShowing24 = "mk_rewardCountShowing24";
    static constexpr std::string_view mk_rewardNextShowAvailable = "mk_rewardNextShowAvailable";

    // The fallback queues written on the first run.
    static constexpr std::string_view kDefaultRulesBanner =
        R"({"A":0,"R":[{"U":0,"A":3,"L":-1,"V":0,"S":30,"P":2}]})";
    static constexpr std::string_view kDefaultRulesInterstitial =
        R"({"A":1,"R":[{"U":0,"A":3,"L":-1,"V":0,"S":3,"P":2}]})";
    static constexpr std::string_view kDefaultRulesReward =
        R"({"A":2,"R":[{"U":0,"A":3,"L":-1,"V":0,"S":30,"P":2}]})";

    // Makes the single instance once, over the current engine's preferences.
    // `clock` answers Unix seconds for the reward checks (default: the wall
    // clock). The instance ends with the engine.
    static void Create(UnixClock clock = {});
    static IdbLocal* _this() { return mi_this; }

    dbLocal(eng::Prefs& prefs, UnixClock clock);

    bool _firstStart() const override;
    void _firstStart(bool value) override;
    std::string _clientID() const override;
    void _clientID(const std::string& value) override;
    int _sessionPeriod() const override;
    void _sessionPeriod(int value) override;
    int _videoVolume() const override;
    void _videoVolume(int value) override;
    std::string _domenUrlClick() const override;
    void _domenUrlClick(const std::string& value) override;
    std::string _domenUrlImage() const override;
    void _domenUrlImage(const std::string& value) override;
    std::string _domenUrlVideo() const override;
    void _domenUrlVideo(const std::string& value) override;
    std::string GetScenarioRules(EAdUnitType::E type) const override;
    void SetRewardData(int _countPerDayMax, int _rewardCountShowing24,
                       std::int64_t _rewardNextShowAvailable) override;
    bool _isRewardAvailable() const override;
    int _isRewardTimeOk() const override;

    // Writes the queue text of one ad type (saved at the end of the frame); an
    // empty text is ignored.
    void SetScenarioRules(EAdUnitType::E type, std::string_view rules);

    static std::string ScenarioRulesKey(EAdUnitType::E type);

private:
    void WriteDefaults();
    void WriteRewardData(int countPerDayMax, int countShowing24, std::int64_t nextShowAvailable);

    static IdbLocal* mi_this;

    eng::Prefs& m_prefs;
    UnixClock m_clock;
};

}  // namespace service
