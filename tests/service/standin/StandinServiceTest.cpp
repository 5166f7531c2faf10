#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "service/ads/IDizoRiz.h"
#include "service/core/ZeloCenter.h"
#include "service/standin/StandinCenter.h"
#include "service/standin/StandinFader.h"
#include "service/standin/StandinService.h"
#include "service/ui/IFader.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using service::EZeloResult;
using service::ZeloCenter;

struct Installed {
    Installed() { service::standin::Install(); }
    ~Installed() { ZeloCenter::SetCreator(nullptr); }
};

TEST(StandinService, CreateAnswersOnTheNextFrameThenAlreadyInstalled) {
    Installed installed;
    testing_support::TestEngine e;
    std::optional<EZeloResult> first, second;
    e.Step();
    ZeloCenter::Create([&](EZeloResult r) { first = r; });
    ASSERT_NE(ZeloCenter::_this(), nullptr);
    EXPECT_FALSE(first);
    e.Step();
    EXPECT_EQ(first, EZeloResult::_INSTA);
    ZeloCenter::Create([&](EZeloResult r) { second = r; });
    EXPECT_EQ(second, EZeloResult::_ALREADY_INSTALLED);
    EXPECT_NE(ZeloCenter::_thisExtra(), nullptr);
    EXPECT_NE(service::IFader::_this(), nullptr);
    EXPECT_NE(service::IDizoRiz::_this(), nullptr);
    EXPECT_TRUE(e->Find("ZeloCenter")->persistent());
}

TEST(StandinService, WithoutACreatorTheCallbackNeverComes) {
    testing_support::TestEngine e;
    bool answered = false;
    ZeloCenter::Create([&](EZeloResult) { answered = true; });
    e.Steps(10);
    EXPECT_FALSE(answered);
    EXPECT_EQ(ZeloCenter::_this(), nullptr);
}

TEST(StandinService, FaderKeepsTheServiceFadersTiming) {
    testing_support::TestEngine e;
    service::standin::Build(*e);
    auto* fader = e->Find("ZeloCenter")->GetComponent<service::standin::StandinFader>();
    int calls = 0;
    fader->StartingFrom50([&] { ++calls; });
    // 1.233 a second at 0.1 s frames: 0.8767 ... -0.1097 after 9 frames; the
    // test reads the value before each change, so the 10th frame ends it.
    e.Steps(9, 0.1);
    EXPECT_EQ(calls, 0);
    EXPECT_NEAR(fader->alpha(), 1 - 9 * 0.1233, 1e-4);
    e.Step(0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(fader->alpha(), 0);
    e.Steps(5, 0.1);
    EXPECT_EQ(calls, 1);
}

TEST(StandinService, CenterAnswersForTheMissingScreens) {
    testing_support::TestEngine e;
    service::standin::Build(*e);
    auto* center = e->Find("ZeloCenter")->GetComponent<service::standin::StandinCenter>();
    // Switches default to on and are stored as 0 the first time.
    EXPECT_TRUE(center->GetMusic());
    EXPECT_EQ(e->prefs().GetInt("mk_musicZeloSetting", -1), 0);
    e->prefs().SetInt("mk_soundZeloSetting", 1);
    EXPECT_FALSE(center->GetSound());

    std::vector<std::string> calls;
    center->LoadScenaSetting([&](bool s) { calls.push_back(s ? "closed(true)" : "closed(false)"); },
                             [&] { calls.push_back("finish"); });
    std::optional<service::EButtonResponse> quit;
    center->AppQuitTry([&](service::EButtonResponse r) { quit = r; });
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(quit);
    e.Steps(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"closed(false)", "closed(true)", "finish"}));
    EXPECT_EQ(quit, service::EButtonResponse::_LAITER);
    EXPECT_FALSE(e->quitRequested());
    center->AppQuit();
    EXPECT_TRUE(e->quitRequested());
}

}  // namespace
