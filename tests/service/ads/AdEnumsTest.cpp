/*
 * Pins down how the ad enums turn indexes into types, texts and member names, and what they answer
 * for values they do not know. Both tests call static functions only, so they need no engine or
 * service set-up.
 */
#include "service/ads/EAdNetworkType.h"
#include "service/ads/EAdUnitType.h"

#include <gtest/gtest.h>

using service::EAdNetworkType;
using service::EAdUnitType;

TEST(EAdUnitType, IndexNamesAndTexts) {
    struct Case {
        int index;
        EAdUnitType::E type;
        const char* text;
        const char* member;
    };
    // Indexes -2 to 4 each have their own type. The last three rows lie outside that range, on
    // both sides, and must all give _ERROR.
    const Case cases[] = {
        {-2, EAdUnitType::_SELECT, "SELECT", "_SELECT"},
        {-1, EAdUnitType::_ALL, "All", "_ALL"},
        {0, EAdUnitType::_BANNER, "Banner", "_BANNER"},
        {1, EAdUnitType::_INTERSTITIAL, "Interstitial", "_INTERSTITIAL"},
        {2, EAdUnitType::_REWARD, "Reward", "_REWARD"},
        {3, EAdUnitType::_GAME_TOP, "gametop", "_GAME_TOP"},
        {4, EAdUnitType::_GAME_LIST, "gamelist", "_GAME_LIST"},
        {5, EAdUnitType::_ERROR, "Error", "_ERROR"},
        {-3, EAdUnitType::_ERROR, "Error", "_ERROR"},
        {-99, EAdUnitType::_ERROR, "Error", "_ERROR"},
    };
    for (const Case& c : cases) {
        // The index is streamed into each check, so a failure tells which row it came from.
        EXPECT_EQ(EAdUnitType::GetName(c.index), c.type) << c.index;
        EXPECT_EQ(EAdUnitType::GetString(EAdUnitType::GetName(c.index)), c.text) << c.index;
        EXPECT_EQ(EAdUnitType::GetMemberName(EAdUnitType::GetName(c.index)), c.member) << c.index;
    }
    // 17 matches no type in the table: its index must come back as -99, which the table maps to
    // _ERROR again.
    EXPECT_EQ(EAdUnitType::GetIndex(static_cast<EAdUnitType::E>(17)), -99);
    EXPECT_EQ(EAdUnitType::GetString(static_cast<EAdUnitType::E>(17)), "Error");
}

TEST(EAdNetworkType, IndexNamesAndMembers) {
    // Indexes 0 to 9 must survive the way to a type and back; 10 and -1 are the nearest values
    // outside and give _ERROR.
    for (int i = 0; i <= 9; ++i)
        EXPECT_EQ(EAdNetworkType::GetIndex(EAdNetworkType::GetName(i)), i);
    EXPECT_EQ(EAdNetworkType::GetName(10), EAdNetworkType::_ERROR);
    EXPECT_EQ(EAdNetworkType::GetName(-1), EAdNetworkType::_ERROR);
    EXPECT_EQ(EAdNetworkType::GetMemberName(EAdNetworkType::_ADMOB), "_ADMOB");
    EXPECT_EQ(EAdNetworkType::GetMemberName(EAdNetworkType::_IRON_SOURCE), "_IRON_SOURCE");
    EXPECT_EQ(EAdNetworkType::GetMemberName(EAdNetworkType::_ERROR), "_ERROR");
    // Being a valid network is not enough to be a plugin network: _ZELO_ADVERTISING is refused
    // just like _ERROR.
    EXPECT_FALSE(EAdNetworkType::IsPluginNetwork(EAdNetworkType::_ZELO_ADVERTISING));
    EXPECT_TRUE(EAdNetworkType::IsPluginNetwork(EAdNetworkType::_ADMOB));
    EXPECT_FALSE(EAdNetworkType::IsPluginNetwork(EAdNetworkType::_ERROR));
}
