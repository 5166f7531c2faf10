/*
 * Feeds literal JSON replies to TOrvant_Init::Parse and compares what the settings store and the
 * static AdLayoutSizes hold afterwards. Snapshot takes the stored settings as one comparable
 * value, and StoreKnownValues fills them first, so that an unwanted write shows up as a
 * difference. The result of Parse tells whether the reply could be read, not whether anything was
 * applied: a server error or an ignored block still gives true. The last test runs on a bare
 * TestEngine because it looks at the sizes after the engine is gone.
 */
#include "service/net/TOrvant_Init.h"

#include "service/net/AdLayoutSizes.h"
#include "service/net/ReplyFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using service::AdLayoutSizes;
using service::TOrvant_Init;

namespace {

using TOrvant_InitTest = net_testing::ReplyFixture;

// Icon height, screen height, screen width. The floats are compared exactly, which works because
// the tests use small whole numbers.
std::array<float, 3> Of(const AdLayoutSizes::AdUnitSize& s) {
    return {s.m_iconHeight, s.m_screenHeight, s.m_screenWidth};
}

TEST_F(TOrvant_InitTest, AppliesRewardLimitsGlobalSettingsAndLayoutSizes) {
    // The eight sizes run from 1 to 8, so a value stored under the wrong key shows up in one of
    // the three triples below.
    EXPECT_TRUE(TOrvant_Init::Parse(
        R"({"G":{"P":"http://img/","RD":"http://click/","V":"http://video/","SessionPeriod":60,
                 "Banner_IO_Screen_H":1,"Banner_IO_Screen_W":2,"Banner_Icon_H":3,
                 "Banner_Screen_H":4,"Banner_Screen_W":5,
                 "Inter_Icon_H":6,"Inter_Screen_H":7,"Inter_Screen_W":8},
            "R":{"I":false,"D":5,"S":1,"N":1700000050},
            "A":{"N":1,"Q":2,"R":3},"E":"","Q":[]})"));
    EXPECT_EQ(Snapshot(),
              (Stored{60, 5, 1, 1'700'000'050, "http://click/", "http://img/", "http://video/"}));
    // The IO banner has no icon key in the reply, so its icon height is 0.
    EXPECT_EQ(Of(AdLayoutSizes::_bannerSizeIO()), (std::array<float, 3>{0, 1, 2}));
    EXPECT_EQ(Of(AdLayoutSizes::_bannerSize()), (std::array<float, 3>{3, 4, 5}));
    EXPECT_EQ(Of(AdLayoutSizes::_interSize()), (std::array<float, 3>{6, 7, 8}));
    // The rate block is read, never applied from the init reply.
    EXPECT_EQ(service::TRate::_QID(), -1);
    // On disk once the frame ends.
    engine.Step();
    // A second Prefs on the same path reads the file itself; values held only in the engine's
    // memory would not pass.
    eng::Prefs disk(data.path());
    disk.Load();
    EXPECT_EQ(disk.GetInt("mk_sessionPeriod"), 60);
    EXPECT_EQ(disk.GetString("mk_domenUrlImage"), "http://img/");
    EXPECT_EQ(disk.GetInt("mk_rewardCountPerDayMax"), 5);
}

TEST_F(TOrvant_InitTest, SessionPeriodIsStoredAsAtLeastTen) {
    // A missing period ends like one that is too small: {"G":{}}, 0 and -7 all give 10, while 11
    // is kept as it is.
    const std::pair<const char*, int> cases[] = {
        {R"({"G":{}})", 10},
        {R"({"G":{"SessionPeriod":0}})", 10},
        {R"({"G":{"SessionPeriod":-7}})", 10},
        {R"({"G":{"SessionPeriod":10}})", 10},
        {R"({"G":{"SessionPeriod":11}})", 11},
    };
    for (const auto& [text, stored] : cases) {
        // Stored anew for each case, so that a result cannot be left over from the reply before.
        StoreKnownValues();
        EXPECT_TRUE(TOrvant_Init::Parse(text)) << text;
        EXPECT_EQ(store()._sessionPeriod(), stored) << text;
    }
}

TEST_F(TOrvant_InitTest, EmptyOrNonWebBaseUrlsLeaveTheStoredOnes) {
    StoreKnownValues();
    EXPECT_TRUE(TOrvant_Init::Parse(
        R"({"G":{"P":"","RD":"http://new-click/","V":"file:///x y","SessionPeriod":45}})"));
    // Taken after Parse, so these are the resulting values: the empty P and the file URL in V are
    // passed over one by one, while RD from the same block is stored.
    Stored expected = Snapshot();
    EXPECT_EQ(expected.click, "http://new-click/");
    EXPECT_EQ(expected.image, "http://image.example/");
    EXPECT_EQ(expected.video, "http://video.example/");
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "\"V\" is not a web URL"));
}

TEST_F(TOrvant_InitTest, ServerErrorAppliesNothingYetCountsAsRead) {
    StoreKnownValues();
    AdLayoutSizes::Set(1, 1, 1, 1, 1);
    const Stored before = Snapshot();
    // A non-empty E voids the well-formed G and R as well; the answer is still true because the
    // JSON itself was readable.
    EXPECT_TRUE(TOrvant_Init::Parse(
        R"({"E":"x","G":{"SessionPeriod":99,"P":"http://p/","Banner_Icon_H":9},"R":{"D":1,"S":1,"N":1}})"));
    EXPECT_EQ(Snapshot(), before);
    // Set put 1 here, so a 9 would mean that the reply's sizes got through.
    EXPECT_EQ(AdLayoutSizes::_bannerSize().m_iconHeight, 1);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "nothing applied: x"));
}

TEST_F(TOrvant_InitTest, UnreadableReplyAppliesNothingAndIsLogged) {
    StoreKnownValues();
    const Stored before = Snapshot();
    // A broken reward block spoils the whole reply, also the good settings.
    for (const char* text : {"", "<html>", R"({"G":{"SessionPeriod":99},"R":{"D":"5"}})"}) {
        EXPECT_FALSE(TOrvant_Init::Parse(text)) << text;
        EXPECT_EQ(Snapshot(), before) << text;
    }
    // One log line for each of the three texts, and no entry in the error reports, unlike an
    // unreadable reward or rate reply.
    EXPECT_EQ(log.Count("TOrvant_Init: Parse: unreadable reply"), 3);
    EXPECT_TRUE(reports.errors.empty());
}

TEST_F(TOrvant_InitTest, MissingBlocksKeepWhatIsStored) {
    StoreKnownValues();
    const Stored before = Snapshot();
    // A null G counts as a missing block and leaves even the session period alone, whereas an
    // empty G sets it to 10.
    EXPECT_TRUE(TOrvant_Init::Parse(R"({"G":null})"));
    EXPECT_EQ(Snapshot(), before);

    EXPECT_TRUE(TOrvant_Init::Parse(R"({"R":{"D":2,"S":0,"N":5}})"));
    Stored expected = before;
    // A block that is present writes all three limits, a zero included.
    expected.dayMax = 2, expected.shown24 = 0, expected.nextShow = 5;
    EXPECT_EQ(Snapshot(), expected);
}

TEST_F(TOrvant_InitTest, IgnoredRewardBlockChangesNothingOfTheLimits) {
    StoreKnownValues();
    EXPECT_TRUE(
        TOrvant_Init::Parse(R"({"R":{"I":true,"D":0,"S":9,"N":9},"G":{"SessionPeriod":30}})"));
    Stored s = Snapshot();
    EXPECT_EQ((std::array{s.dayMax, s.shown24, s.nextShow}), (std::array{7, 3, 1'700'000'100}));
    EXPECT_EQ(s.sessionPeriod, 30);
}

TEST(AdLayoutSizes, EndWithTheEngine) {
    {
        testing_support::TestEngine engine;
        AdLayoutSizes::Set(1, 2, 3);
        EXPECT_EQ(AdLayoutSizes::_interSize().m_screenWidth, 3);
    }
    // The sizes are static, so without this reset at the engine's end they would leak into the
    // next test.
    EXPECT_EQ(Of(AdLayoutSizes::_interSize()), (std::array<float, 3>{0, 0, 0}));
}

}  // namespace
