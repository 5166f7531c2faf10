#pragma once

#include "engine/core/Engine.h"
#include "engine/net/HttpClient.h"
#include "service/ServiceComponents.h"
#include "service/core/Client.h"
#include "service/core/ScriptedPlugin.h"
#include "service/core/ZeloCenter.h"
#include "service/net/NetSettings.h"
#include "support/HttpWait.h"
#include "support/TestEngine.h"
#include "tools/devserver/DevServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace center_testing {

// The real service center from the real template, over the scripted plugin,
// talking to an in-process dev server. Real I/O is waited for with
// zero-length frames (game time stands still).
class CenterFixture : public ::testing::Test {
protected:
    CenterFixture() {
        EXPECT_TRUE(server.Start());
        service::NetSettings::SetServerOverride(server.BaseUrl());
        service::RegisterServiceComponents(engine->registry());
        service::Client::SetPluginFactory(service::ScriptedPlugin::Factory());
    }
    ~CenterFixture() override { service::NetSettings::SetServerOverride(""); }

    void Create() {
        service::ZeloCenter::Create([this](service::EZeloResult r) { results.push_back(r); });
    }
    service::ScriptedPlugin& plugin() { return *service::ScriptedPlugin::Last(); }
    service::ZeloCenter& center() { return *service::ZeloCenter::Instance(); }
    // The plugin's client identity, from its own thread.
    void AnswerClient(const std::string& id = "client-1") {
        plugin().FireGetClientID(1, id, "OS 13", "42", service::FireOn::Worker);
    }

    bool PumpUntil(const std::function<bool()>& done, double seconds = 15) {
        return testing_support::StepUntilDone(engine, done, seconds);
    }
    bool Started() {
        return PumpUntil([&] { return !results.empty(); });
    }

    static testing_support::TestEngineDef RealAssets() {
        testing_support::TestEngineDef def;
        def.assetsDir = TG_TEST_ASSETS_DIR;
        return def;
    }

    static constexpr const char* kInit = "/scenario/api/init";
    static constexpr const char* kReserve = "/reserve/stat/init/0/toygarage";
    static constexpr const char* kSession = "/session/api/session";
    static constexpr const char* kInstall = "/events/api/install";

    devserver::DevServer server;  // outlives the engine: its connections close first
    testing_support::TestEngine engine{RealAssets()};
    std::vector<service::EZeloResult> results;
};

}  // namespace center_testing
