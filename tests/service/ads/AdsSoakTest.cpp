#include "AdsFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using service::EAdUnitStatus;
using service::ScriptedAdUnit;

// Thirty minutes of play with networks that answer at random (seeded): loads
// succeed, fail or stall for a minute or two; shows run, fail or never start. The game's
// side asks as it does: a banner at the start, an interstitial at every
// level switch (and waits at black for its answer), now and then a rewarded
// ad. Every request must be answered in bounded time, and at the end nothing
// is pending and the screen is the game's.
class AdsSoakTest : public ads_testing::AdsFixture {
public:
    // Seconds a switch may wait at black: the longest wait for a show that
    // never starts, and a little.
    static constexpr double kLongestBlack = 40;
    static constexpr double kStep = 0.25;

    struct Pending {
        double since = 0;
        bool answered = false;
    };

    // The network's answer to every load and show asked since the last look.
    void AnswerNetworks(std::mt19937& rng) {
        const std::vector<std::string> calls = TakeCalls();
        std::uniform_int_distribution<int> pick(0, 9);
        for (const std::string& call : calls) {
            const auto colon = call.find(": ");
            if (call.rfind("unit ", 0) != 0 || colon == std::string::npos) continue;
            const int id = std::stoi(call.substr(5, colon - 5));
            const std::string what = call.substr(colon + 2);
            ScriptedAdUnit* unit = nullptr;
            for (ScriptedAdUnit* u : plugin().Units())
                if (u->id() == id) unit = u;
            if (!unit) continue;
            const int roll = pick(rng);
            if (what.rfind("Load(", 0) == 0) {
                if (roll < 5) {
                    ready.insert(unit);
                } else if (roll < 8) {
                    unit->FireFailedToLoad(3, "no fill");
                } else {
                    // The network stalls, then answers a minute or two later.
                    std::uniform_real_distribution<double> late(60, 120);
                    stalled.push_back({now + late(rng), unit});
                }
            } else if (what == "Show()" && unit->kind() != ScriptedAdUnit::Kind::Banner) {
                if (roll < 7) {
                    shows.push_back(unit);
                } else if (roll < 9) {
                    unit->FireFailedToLoad(13, "show error");
                }  // else: the show never starts
            }
        }
        for (auto it = stalled.begin(); it != stalled.end();) {
            if (it->first > now) {
                ++it;
                continue;
            }
            it->second->FireLoaded();
            it = stalled.erase(it);
        }
        // Loads answer a little later than they were asked.
        for (ScriptedAdUnit* unit : ready)
            unit->FireLoaded();
        ready.clear();
        // The child watches a shown ad (a rewarded one to its end) and closes it.
        for (ScriptedAdUnit* unit : shows) {
            unit->FireShowing();
            if (unit->kind() == ScriptedAdUnit::Kind::Reward && pick(rng) < 6) unit->FireRewarded();
            unit->FireClosed();
            unit->FireDestroy();
        }
        shows.clear();
    }

    double now = 0;
    std::set<ScriptedAdUnit*> ready;
    std::vector<std::pair<double, ScriptedAdUnit*>> stalled;
    std::vector<ScriptedAdUnit*> shows;
};

TEST_F(AdsSoakTest, ThirtyMinutesOfNetworksThatFailStallAndSucceed) {
    std::mt19937 rng(20261225);
    std::uniform_real_distribution<double> gap(5, 60);
    std::deque<Pending> switches, rewards;
    double nextSwitch = gap(rng), nextReward = gap(rng) * 2;
    // The loads of the start-up answer first.
    for (ScriptedAdUnit* unit : plugin().Units())
        ready.insert(unit);
    ads().BannerShow();
    int shown = 0;
    for (; now < 30 * 60; now += kStep) {
        AnswerNetworks(rng);
        Play(kStep);
        // The game at black waits for its answer; the next switch comes only
        // after it has faded back in.
        const bool atBlack = !switches.empty() && !switches.back().answered;
        if (atBlack) {
            ASSERT_LT(now - switches.back().since, kLongestBlack) << "stuck at black at " << now;
        } else if (now >= nextSwitch) {
            switches.push_back({now});
            Pending* request = &switches.back();
            ads().InterstitialShow(nullptr, [request, &shown](EAdUnitStatus s) {
                ASSERT_FALSE(request->answered) << "answered twice";
                request->answered = true;
                shown += s == EAdUnitStatus::_SHOWED;
            });
            nextSwitch = now + gap(rng);
        }
        if (now >= nextReward && (rewards.empty() || rewards.back().answered)) {
            rewards.push_back({now});
            Pending* request = &rewards.back();
            ads().RewardShowIgnore(
                [request](bool, const std::string&, const std::string&) {
                    ASSERT_FALSE(request->answered) << "answered twice";
                    request->answered = true;
                },
                "", "");
            nextReward = now + gap(rng) * 3;
        }
        if (!rewards.empty() && !rewards.back().answered) {
            ASSERT_LT(now - rewards.back().since, kLongestBlack) << "a reward never answered";
        }
    }
    // The networks' last answers, then nothing is left waiting.
    for (int i = 0; i < 200; ++i) {
        AnswerNetworks(rng);
        Play(kStep);
    }
    for (const Pending& p : switches)
        EXPECT_TRUE(p.answered) << "a switch asked at " << p.since;
    for (const Pending& p : rewards)
        EXPECT_TRUE(p.answered) << "a reward asked at " << p.since;
    EXPECT_GT(switches.size(), 40u);
    EXPECT_GT(shown, 5);
    std::printf("soak: %zu switches, %d interstitials shown, %zu rewards asked\n", switches.size(),
                shown, rewards.size());
    EXPECT_FALSE(service::ScenarioInterstitial::_this()->_isPending());
    EXPECT_FALSE(service::ScenarioReward::_this()->_isPending());
    EXPECT_FALSE(DarkScreenOn());
    EXPECT_EQ(Blockers(), 0);
}

}  // namespace
