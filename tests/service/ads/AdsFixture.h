#pragma once

#include "../core/CenterFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "service/ads/DizoRiz.h"
#include "service/ads/ScenarioBanner.h"
#include "service/ads/ScenarioInterstitial.h"
#include "service/ads/ScenarioReward.h"
#include "service/core/ScriptedAdUnit.h"
#include "service/ui/ColliderForMainCameraGames.h"
#include "service/ui/Layouts.h"

#include <string>
#include <vector>

namespace ads_testing {

// The started service layer from the real template (banner, interstitial and
// reward used, AdMob rules from the dev server's canned init reply) over the
// scripted plugin: the scenarios exist and each has asked its AdMob unit for
// a load. Frames step the game clock.
class AdsFixture : public center_testing::CenterFixture {
public:
    static constexpr const char* kGs = "/scenario/api/gs";
    static constexpr const char* kShowing = "/events/api/ETShow";
    static constexpr const char* kClick = "/events/api/ETClick";
    static constexpr const char* kReward = "/events/api/ETReward";
    static constexpr double kFrame = 1.0 / 60;

    void SetUp() override {
        Create();
        AnswerClient();
        ASSERT_TRUE(Started());
        ASSERT_NE(service::ScenarioBanner::_this(), nullptr);
        ASSERT_NE(service::ScenarioInterstitial::_this(), nullptr);
        ASSERT_NE(service::ScenarioReward::_this(), nullptr);
        plugin().ClearCalls();
    }

    service::IDizoRiz& ads() { return *service::IDizoRiz::_this(); }
    service::DizoRiz& settings() { return *service::DizoRiz::Instance(); }
    // The scripted unit of one kind made last; null when none.
    service::ScriptedAdUnit* Unit(service::ScriptedAdUnit::Kind kind) {
        service::ScriptedAdUnit* found = nullptr;
        for (service::ScriptedAdUnit* unit : plugin().Units())
            if (unit->kind() == kind) found = unit;
        return found;
    }
    service::ScriptedAdUnit& Banner() { return *Unit(service::ScriptedAdUnit::Kind::Banner); }
    service::ScriptedAdUnit& Inter() { return *Unit(service::ScriptedAdUnit::Kind::Interstitial); }
    service::ScriptedAdUnit& Reward() { return *Unit(service::ScriptedAdUnit::Kind::Reward); }

    // The plugin's answers, each delivered on the main thread's next frame.
    void Loaded(service::ScriptedAdUnit& unit) { unit.FireLoaded(), Frame(); }
    void Failed(service::ScriptedAdUnit& unit, int code = 3) {
        unit.FireFailedToLoad(code, "scripted"), Frame();
    }
    void Showing(service::ScriptedAdUnit& unit) { unit.FireShowing(), Frame(); }
    void Clicked(service::ScriptedAdUnit& unit) { unit.FireClicked(), Frame(); }
    void Closed(service::ScriptedAdUnit& unit) { unit.FireClosed(), Frame(); }
    void Destroyed(service::ScriptedAdUnit& unit) { unit.FireDestroy(), Frame(); }
    void Rewarded(service::ScriptedAdUnit& unit) { unit.FireRewarded(), Frame(); }

    // `seconds` of game time in 60 Hz frames.
    void Play(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame)
            engine.Step(kFrame);
    }
    // The main-thread queue's posts run.
    void Frame() { engine.Step(0); }
    // Real I/O (events, replies) until `count` requests reached `path`.
    bool WaitRequests(const char* path, int count) {
        return PumpUntil([&] { return server.CountTo(path) >= count; });
    }
    // Plugin calls since the last clear, then cleared.
    std::vector<std::string> TakeCalls() {
        std::vector<std::string> calls = plugin().Calls();
        plugin().ClearCalls();
        return calls;
    }

    bool DarkScreenOn() {
        auto* layouts = dynamic_cast<service::Layouts*>(service::Layouts::_this());
        return layouts && layouts->mh_objBackgroundFullDark &&
               layouts->mh_objBackgroundFullDark->gameObject().activeSelf();
    }
    int Blockers() {
        auto* blockers = dynamic_cast<service::ColliderForMainCameraGames*>(
            service::ColliderForMainCameraGames::_this());
        return blockers ? blockers->fullScreenUsers() : -1;
    }
};

}  // namespace ads_testing
