#pragma once

#include "service/ads/AdUnitLoader.h"
#include "service/ads/ExampleAdUnit.h"
#include "service/ads/IScenarioAdUnit.h"
#include "service/ads/LoaderAdUnit.h"
#include "service/ads/RuleCrossData.h"
#include "service/core/Client.h"
#include "service/core/PluginRecorders.h"
#include "service/core/ScriptedPlugin.h"
#include "service/net/NetFixture.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace ads_testing {

using Calls = std::vector<std::string>;

// One rule as the scenario walks it.
struct TestRule {
    std::string name;
    service::ExampleAdUnit* unit = nullptr;
    int price = 0;   // lowest price level
    int limit = -1;  // -1: unlimited
    int value = 0;
    int ruleId = 0;
    const service::RuleCrossData* cross = nullptr;
    int showTime = 30;
};

// The smallest scenario the ad units need: it walks its rules from the head
// through its loader, drops a rule as the scenarios do when it took a
// showing or failed, and records every step it is asked for.
class FakeScenario : public service::IScenarioAdUnit {
public:
    void RunLoadNextAdUnit() override {
        ++depth;
        maxDepth = std::max(maxDepth, depth);
        if (rules.empty()) {
            calls.push_back("GetNewScenario");
        } else {
            const TestRule& r = rules.front();
            calls.push_back("rule " + r.name);
            loader.SetAdUnit(r.unit);
            loader.m_ruleCrossData = r.cross;
            loader.m_eAdUnitPriceStep = service::EAdUnitPrice::_HIGH;
            loader.m_showTime = r.showTime;
            loader.m_ruleId = r.ruleId;
            loader.m_eAdUnitPriceMin = static_cast<service::EAdUnitPrice>(r.price);
            loader.RunLoaderNext();
        }
        --depth;
    }
    void OnShowing(int price) override {
        calls.push_back("OnShowing(" + std::to_string(price) + ")");
        if (rules.empty()) return;
        TestRule& head = rules.front();
        if (head.limit >= 0) {
            ++head.value;
            if (head.limit == 0 || head.value >= head.limit) rules.pop_front();
        } else if (price == head.price) {
            rules.pop_front();
        }
    }
    void OnLoaded() override { calls.push_back("OnLoaded"); }
    bool _isShowing() const override { return showing; }
    void OnTimerFinish() override {
        calls.push_back("OnTimerFinish");
        showing = false;
        loader.OnTimerFinish();
        RunLoadNextAdUnit();
    }
    void Destroy() override { calls.push_back("Destroy"); }
    void OnShowFailed() override { calls.push_back("OnShowFailed"); }
    void OnRewardFinished(bool done) override {
        calls.push_back(std::string("OnRewardFinished(") + (done ? "true" : "false") + ")");
    }
    bool _isShowIgnore() const override { return ignore; }

    Calls Take() { return std::exchange(calls, {}); }

    service::AdUnitLoader loader{this};
    std::deque<TestRule> rules;
    Calls calls;
    int depth = 0;
    int maxDepth = 0;
    bool showing = false;
    bool ignore = false;
};

// The ad units over the scripted plugin, with the request pipeline talking
// to an in-process dev server (for the events and the creatives' pictures).
class AdUnitFixture : public net_testing::NetFixture {
protected:
    AdUnitFixture() {
        CreateRequest();
        service::Client::SetPluginFactory(service::ScriptedPlugin::Factory());
        client =
            std::make_unique<service::Client>(&center, false, service::EContentRating::_CHILDREN);
        service::LoaderAdUnit::SetUrlDomins(server.BaseUrl() + "/img/", server.BaseUrl() + "/img/");
    }

    service::ScriptedPlugin& plugin() { return *service::ScriptedPlugin::Last(); }
    // The plugin's unit calls ("unit 1: Load(h,2)"), without the creations.
    Calls UnitCalls() {
        Calls out;
        for (const std::string& c : plugin().Calls())
            if (c.rfind("unit ", 0) == 0) out.push_back(c);
        plugin().ClearCalls();
        return out;
    }
    // One plugin unit's calls ("Load(id-high,2)"); the record is cleared.
    Calls CallsOf(int unitId) {
        const std::string prefix = "unit " + std::to_string(unitId) + ": ";
        Calls out;
        for (const std::string& c : plugin().Calls())
            if (c.rfind(prefix, 0) == 0) out.push_back(c.substr(prefix.size()));
        plugin().ClearCalls();
        return out;
    }
    // Lets the pipeline send what it holds, then counts what reached `path`.
    int Sent(const std::string& path) {
        PumpFor(150);
        return server.CountTo(path);
    }

    static constexpr const char* kLoadFailed = "/events/api/ETLoadFailed";
    static constexpr const char* kShow = "/events/api/ETShow";
    static constexpr const char* kReward = "/events/api/ETReward";

    static service::ExampleAdUnit::AdUnitIds Ids() { return {"id-low", "id-medium", "id-high"}; }

    testing_support::RecordingCenter center;
    std::unique_ptr<service::Client> client;
    FakeScenario scenario;
};

}  // namespace ads_testing
