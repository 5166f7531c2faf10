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
// reward used, AdMob rules from kInitReply) over the scripted plugin: the scenarios exist and each
// has asked its AdMob unit for a load. Frames step the game clock.
class AdsFixture : public center_testing::CenterFixture {
public:
    static constexpr const char* kGs = "/scenario/api/gs";
    static constexpr const char* kShowing = "/events/api/ETShow";
    static constexpr const char* kClick = "/events/api/ETClick";
    static constexpr const char* kReward = "/events/api/ETReward";
    static constexpr double kFrame = 1.0 / 60;

    // The scenarios' start: AdMob at the head of every queue (a
    // cross-promotion creative behind the banner's).
    static constexpr const char* kInitReply =
        R"({"G":{"P":"http://127.0.0.1:8765/img/","RD":"http://127.0.0.1:8765/click/","V":"","SessionPeriod":60,"Banner_IO_Screen_H":0.25,"Banner_IO_Screen_W":0.5,"Banner_Icon_H":0.12,"Banner_Screen_H":0.2,"Banner_Screen_W":0.6,"Inter_Icon_H":0.3,"Inter_Screen_H":1.2,"Inter_Screen_W":1.6},"R":{"I":false,"D":5,"S":0,"N":0},"A":{"N":-1,"Q":7,"R":3},"E":"","Q":[{"A":0,"R":[{"U":11,"A":3,"L":-1,"V":0,"S":30,"P":2},{"U":12,"A":0,"L":5,"V":0,"S":20,"P":0,"B":[{"Y":"dev-banner-1","C":"toygarage","S":"banner.png","I":"icon.png","V":"","T":"Toy Garage","D":"Fix and drive toy cars"}]}]},{"A":1,"R":[{"U":21,"A":3,"L":-1,"V":0,"S":3,"P":2}]},{"A":2,"R":[{"U":31,"A":3,"L":-1,"V":0,"S":30,"P":2}]}]})";

    void SetUp() override {
        server.AddFault({kInit, devserver::FaultKind::Reply, 1, 0, 0, kInitReply});
        BeforeStart();
        Create();
        AnswerClient();
        ASSERT_TRUE(Started());
        ASSERT_NE(service::ScenarioBanner::_this(), nullptr);
        ASSERT_NE(service::ScenarioInterstitial::_this(), nullptr);
        ASSERT_NE(service::ScenarioReward::_this(), nullptr);
        plugin().ClearCalls();
    }

    // Further faults (the later rule wins).
    virtual void BeforeStart() {}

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
