/*
 * Calls the ads facade directly, on a bare test engine, and checks what it answers when it has
 * nothing to show. The tests reach it in two ways: through the interface singleton for the
 * answers, and through the component pointer to set the fields those answers depend on. Requests
 * are answered inside the call itself, so the tests look at what the callbacks recorded without
 * stepping a frame.
 */
#include "service/ads/DizoRiz.h"

#include "engine/core/GameObject.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using service::EAdUnitStatus;
using service::EStoreType;

// The facade's own answers, with no scenario behind it: every ad type
// switched off, then switched on before the service layer has started.
class DizoRizTest : public ::testing::Test {
protected:
    DizoRizTest() {
        ads = e->CreateObject("ZeloCenter")->AddComponent<service::DizoRiz>();
        ads->Init();
    }
    testing_support::TestEngine e;
    service::DizoRiz* ads = nullptr;
};

// Sets none of the use flags, so it relies on their being off by default.
TEST_F(DizoRizTest, AdTypesNotUsedAnswerAtOnce) {
    service::IDizoRiz& facade = *service::IDizoRiz::_this();
    EXPECT_FALSE(facade.BannerShow());
    EXPECT_EQ(facade.BannerGetHeight(), 0.0f);
    EXPECT_EQ(facade.IsInterstitialReady(), EAdUnitStatus::_NOT_USED);
    EXPECT_EQ(facade.RewardIsReady(), EAdUnitStatus::_NOT_USED);
    EXPECT_EQ(facade.RewardGetTimeToShowing(), 99);

    // The callbacks append text instead of setting flags, so a missing, extra or misplaced call
    // shows up in the comparison.
    std::vector<std::string> answers;
    facade.InterstitialShow(
        [&](bool b) { answers.push_back(b ? "before(true)" : "before(false)"); },
        [&](EAdUnitStatus s) { answers.push_back("closed(" + std::to_string(int(s)) + ")"); });
    EXPECT_EQ(answers, std::vector<std::string>{"closed(1)"}) << "no before-show, _NOT_USED";
    answers.clear();
    auto reward = [&](bool done, const std::string& key, const std::string& value) {
        answers.push_back(std::string(done ? "true " : "false ") + key + "=" + value);
    };
    facade.RewardShow(reward, "hat", "red");
    facade.RewardShowIgnore(reward, "", "");
    EXPECT_EQ(answers, (std::vector<std::string>{"false hat=red", "false ="}));
    facade.RewardShow(nullptr, "k", "v");  // no callback: nothing to answer
}

// Used, but the start-up has not ended: nothing to show yet.
TEST_F(DizoRizTest, UsedBeforeTheScenariosExistIsNoAdYet) {
    ads->m_bannerIsUse = ads->m_interstitialIsUse = ads->m_rewardIsUse = true;
    service::IDizoRiz& facade = *service::IDizoRiz::_this();
    EXPECT_FALSE(facade.BannerShow());
    EXPECT_EQ(facade.IsInterstitialReady(), EAdUnitStatus::_NULL);
    std::vector<std::string> answers;
    facade.InterstitialShow(
        [&](bool b) { answers.push_back(b ? "before(true)" : "before(false)"); },
        [&](EAdUnitStatus s) { answers.push_back("closed(" + std::to_string(int(s)) + ")"); });
    // Here the before-show callback does run, with false, and the close follows with status 0. An
    // ad type that is not in use skips the first callback and closes with 1.
    EXPECT_EQ(answers, (std::vector<std::string>{"before(false)", "closed(0)"}));
    // Stays false if the callback is not called, or if it reports a finished reward, so either
    // mistake fails the check.
    bool answered = false;
    facade.RewardShow([&](bool done, const std::string&, const std::string&) { answered = !done; },
                      "k", "v");
    EXPECT_TRUE(answered);
}

TEST_F(DizoRizTest, OnlyAPositivePeriodReplacesTheInterstitialPeriod) {
    ads->m_interstitialPeriodShow = 30;
    for (int period : {0, -5})
        ads->InterstitialSetPeriodShow(period);
    // Neither 0 nor -5 has replaced the 30. The smallest positive value, 1, is then accepted.
    EXPECT_EQ(ads->_interstitialPeriodShow(), 30);
    ads->InterstitialSetPeriodShow(1);
    EXPECT_EQ(ads->_interstitialPeriodShow(), 1);
}

// The store's package name, with the app's own identifier standing in for a
// name of 5 characters or fewer where the store needs a real one.
TEST_F(DizoRizTest, ThePackageNameOfTheConfiguredStore) {
    const std::string own = e->platform().appIdentifier();
    struct Case {
        EStoreType store;
        std::string name;
        std::string expected;
    };
    // The cut lies between 5 and 6 characters: "com.ab" is kept, while "com.a" gives way to the
    // app's own identifier. The last two stores have no such rule, so an empty name and "12" come
    // back as they are.
    const Case cases[] = {
        {EStoreType::_GOOGLE_PLAY, "com.ab", "com.ab"},
        {EStoreType::_GOOGLE_PLAY, "com.a", own},
        {EStoreType::_AMAZON, "com.a", own},
        {EStoreType::_AMAZON, "com.amz", "com.amz"},
        {EStoreType::_HUAWEI, "", ""},
        {EStoreType::_APPLE, "12", "12"},
    };
    for (const Case& c : cases) {
        ads->me_storeType = c.store;
        ads->m_GooglePlay_PackageName = ads->m_Amazon_PackageName = ads->m_Huawei_AppID =
            ads->m_Apple_AppID = c.name;
        EXPECT_EQ(service::IDizoRiz::_this()->GetPackageName(), c.expected)
            << int(c.store) << " " << c.name;
    }
}

}  // namespace
