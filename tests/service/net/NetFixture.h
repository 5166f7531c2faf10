#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/net/HttpClient.h"
#include "service/core/CrashReports.h"
#include "service/core/DevInfo.h"
#include "service/core/dbLocal.h"
#include "service/net/NetRequest.h"
#include "support/HttpWait.h"
#include "support/TestEngine.h"
#include "tools/devserver/DevServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace net_testing {

// The sequence host of the tests.
class Host : public eng::Behaviour {};

// The request builder over a fresh engine, talking to an in-process dev
// server. Real I/O is waited for with zero-length frames (game time stands
// still); game time moves only through Advance.
class NetFixture : public ::testing::Test {
protected:
    explicit NetFixture(bool answerPlugin = true) {
        EXPECT_TRUE(server.Start());
        host = engine->CreateObject("ZeloCenter")->AddComponent<Host>();
        service::dbLocal::Create();
        service::DevInfo::Create("com.toygarage.test", service::EStoreType::_GOOGLE_PLAY);
        if (answerPlugin) service::DevInfo::_thisW()->OnCreate(1, "client-1", "OS 13", "42");
    }

    // Makes the builder; `adjust` may change the definition first.
    void CreateRequest(const std::function<void(service::NetRequestDef&)>& adjust = {}) {
        service::NetRequestDef def;
        def.sequenceHost = host;
        def.settings.PointAllAt(server.BaseUrl());
        def.settings.accountId = "acc-1";
        def.settings.token = "tok-secret";
        def.settings.limits.totalTimeoutMs = 4000;
        def.unixMilliseconds = [] { return std::int64_t{1700000000123}; };
        if (adjust) adjust(def);
        service::NetRequest::Create(std::move(def));
    }
    service::NetRequest& net() { return *service::NetRequest::Instance(); }

    // Zero-length frames until `done` (wall-clock guard); then one more frame
    // so that sequences resumed by a delivery have run.
    bool PumpUntil(const std::function<bool()>& done, double seconds = 15) {
        return testing_support::StepUntilDone(engine, done, seconds);
    }
    // Waits until `path` has seen `count` requests and every reply was handled.
    bool PumpUntilServed(const std::string& path, int count) {
        return PumpUntil(
            [&] { return server.CountTo(path) >= count && engine->http().InFlight() == 0; });
    }
    // Lets real I/O run for a while without game time passing.
    void PumpFor(int milliseconds) {
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (std::chrono::steady_clock::now() < end) {
            engine.Step(0);
            engine->http().WaitForActivity(5);
        }
    }
    // Game time passes in frames of 0.1 s.
    void Advance(double seconds) {
        int frames = static_cast<int>(seconds * 10 + 0.5);
        for (int i = 0; i < frames; ++i)
            engine.Step(0.1);
    }

    static constexpr const char* kInit = "/scenario/api/init";
    static constexpr const char* kGs = "/scenario/api/gs";
    static constexpr const char* kReserve = "/reserve/stat/init/0/acc-1";
    static constexpr const char* kSession = "/session/api/session";
    static constexpr const char* kLoaded = "/events/api/ETAdLoaded";
    static constexpr const char* kClick = "/events/api/ETClick";
    static constexpr const char* kCrash = "/crash/report";

    devserver::DevServer server;  // outlives the engine: its connections close first
    testing_support::TestEngine engine;
    Host* host = nullptr;
};

}  // namespace net_testing
