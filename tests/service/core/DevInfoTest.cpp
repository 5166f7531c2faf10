/*
 * Tests the device data sent with server requests: its defaults before the plugin answers, the
 * choice of client id when it does, and the values read live from the platform and screen.
 * OnCreate is the central step; it takes the plugin's answer, falls back on the id in the local
 * store, writes the chosen id to both places and reports an error when neither has one. The record
 * belongs to the current engine, so tests needing a clean one make a new engine and then create
 * the store and the record again.
 */
#include "service/core/DevInfo.h"

#include "engine/core/Log.h"
#include "service/core/CrashReports.h"
#include "service/core/FakeReporter.h"
#include "service/core/dbLocal.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using service::DevInfo;
using service::EStoreType;
using service::IDevInfo;
using testing_support::TestEngine;

namespace {

using core_testing::FakeReporter;

class DevInfoTest : public ::testing::Test {
protected:
    // The store and the reporter are in place before any test calls OnCreate, which reads and
    // writes the first and reports to the second.
    DevInfoTest() {
        service::dbLocal::Create();
        service::CrashReports::Set(&reporter);
        DevInfo::Create("com.toygarage.car", EStoreType::_APPLE);
    }
    IDevInfo& info() { return *DevInfo::_this(); }
    // The cast is unchecked: it holds only while the test engine runs on a RecordingPlatform,
    // whose fields the tests change directly.
    eng::RecordingPlatform& platform() {
        return static_cast<eng::RecordingPlatform&>(engine->platform());
    }

    TestEngine engine;
    FakeReporter reporter;
};

TEST_F(DevInfoTest, BeforeThePluginAnswersRequestsCarryTheDefaults) {
    // A second Create is ignored, so the package name and store keep the values from the fixture.
    // The store type is given as text, "2" for _APPLE.
    DevInfo::Create("other", EStoreType::_HUAWEI);  // the first one stays
    EXPECT_EQ(info()._PACKAGE_NAME(), "com.toygarage.car");
    EXPECT_EQ(info()._STORE_TYPE(), "2");
    EXPECT_EQ(info()._CLIENT_ID(), "");
    EXPECT_EQ(info()._CLIENT_TYPE(), 0);
    EXPECT_EQ(info()._OPERATING_SYSTEM_VERSION(), "-987");
    EXPECT_EQ(info()._BUNDLE_CODE(), "");
    EXPECT_EQ(info()._GENDER(), "O");
    EXPECT_EQ(info()._YOB(), 0);
}

// Runs the four combinations that matter for the id: the plugin's answer wins over a stored one, a
// stored one fills in for an empty answer, and only when both are empty is an error reported.
TEST(DevInfoOnCreate, ChoosesTheClientId) {
    const FakeReporter::Report kReport = {"DevInfo", "OnCreate", "401", "_clientId.Length = 0"};
    // One row: the id stored beforehand and the one the plugin gives, then the id expected in the
    // record and in the store afterwards, and whether an error is expected.
    struct Case {
        const char* name;
        std::string stored, fromPlugin;
        std::string expectId, expectStored;
        bool reported;
    };
    const Case cases[] = {
        {"plugin id is kept", "", "gaid-plugin-0001", "gaid-plugin-0001", "gaid-plugin-0001",
         false},
        {"plugin id replaces the stored one", "gaid-old-0001", "gaid-new-0002", "gaid-new-0002",
         "gaid-new-0002", false},
        {"empty answer reuses the stored id", "gaid-old-0001", "", "gaid-old-0001", "gaid-old-0001",
         false},
        {"nothing anywhere is reported", "", "", "", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Create keeps an existing record, so without a new engine the second row would still see
        // the first row's data.
        TestEngine fresh;  // a fresh device data and store per case
        service::dbLocal::Create();
        FakeReporter reports;
        service::CrashReports::Set(&reports);
        // An empty stored value means that nothing is written, leaving the store as a first launch
        // would find it.
        if (!c.stored.empty()) service::dbLocal::_this()->_clientID(c.stored);
        DevInfo::Create("p", EStoreType::_GOOGLE_PLAY);

        DevInfo::_thisW()->OnCreate(7, c.fromPlugin, "Android 14", "1042");

        EXPECT_EQ(DevInfo::_this()->_CLIENT_ID(), c.expectId);
        EXPECT_EQ(service::dbLocal::_this()->_clientID(), c.expectStored);
        // The type, system version and bundle code are taken from the answer in all four rows,
        // even when its id is empty and the stored one is used.
        EXPECT_EQ(DevInfo::_this()->_CLIENT_TYPE(), 7);
        EXPECT_EQ(DevInfo::_this()->_OPERATING_SYSTEM_VERSION(), "Android 14");
        EXPECT_EQ(DevInfo::_this()->_BUNDLE_CODE(), "1042");
        if (c.reported) {
            // Asserted before the element is read: with an empty list, errors[0] would be
            // undefined behaviour.
            ASSERT_EQ(reports.errors.size(), 1u);
            EXPECT_EQ(reports.errors[0], kReport);
        } else {
            EXPECT_TRUE(reports.errors.empty());
        }
        EXPECT_TRUE(reports.warnings.empty());
    }
}

TEST_F(DevInfoTest, AReportWithoutAReporterIsLogged) {
    // Replaces the fixture's reporter with none. The error must then reach the log as class,
    // method, code and message joined by colons.
    service::CrashReports::Set(nullptr);
    eng::LogCapture log;
    DevInfo::_thisW()->OnCreate(0, "", "", "");
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "DevInfo: OnCreate: 401: _clientId.Length = 0"));
}

// Values are changed after the record was created and must show at the next read; a copy taken in
// Create would fail here.
TEST_F(DevInfoTest, DeviceValuesAreReadAtEachUse) {
    platform().name = "Pixel";
    platform().model = "Pixel 8";
    platform().systemLanguage = eng::SystemLanguage::Ukrainian;
    EXPECT_EQ(info()._MAKE(), "Pixel");
    EXPECT_EQ(info()._MODEL(), "Pixel 8");
    EXPECT_EQ(info()._DEVICE_LANGUAGE(), "UA");
    // Icelandic has no code of its own, so the result falls back to EN instead of keeping the UA
    // read before.
    platform().systemLanguage = eng::SystemLanguage::Icelandic;
    EXPECT_EQ(info()._DEVICE_LANGUAGE(), "EN");

    engine->screen().SetSize(720, 1280);
    EXPECT_EQ(info()._SCREEN_WIDTH(), 720);
    EXPECT_EQ(info()._SCREEN_HEIGHT(), 1280);
    EXPECT_EQ(info()._SCREEN_ORIENTATION(), 1);
    // Only the orientation is changed, not the size, so the value must come from the screen's own
    // field and not from comparing width and height.
    engine->screen().orientation = 4;
    EXPECT_EQ(info()._SCREEN_ORIENTATION(), 4);
}

// Pins the code for each listed language. Several differ from ISO 639-1, such as CZ, DK, GR, JP
// and UA, so a standard table can't replace this one. Both specific Chinese variants give ZH,
// while plain Chinese falls to EN.
TEST(DevInfoLang, TheServersLanguageTable) {
    using L = eng::SystemLanguage;
    const std::pair<L, const char*> table[] = {
        {L::Afrikaans, "AF"},
        {L::Arabic, "AR"},
        {L::Belarusian, "BE"},
        {L::Bulgarian, "BG"},
        {L::Czech, "CZ"},
        {L::Danish, "DK"},
        {L::Dutch, "NL"},
        {L::Estonian, "EE"},
        {L::Finnish, "FI"},
        {L::French, "FR"},
        {L::German, "DE"},
        {L::Greek, "GR"},
        {L::Hebrew, "HE"},
        {L::Hungarian, "HU"},
        {L::Indonesian, "ID"},
        {L::Italian, "IT"},
        {L::Japanese, "JP"},
        {L::Korean, "KO"},
        {L::Latvian, "LV"},
        {L::Norwegian, "NO"},
        {L::Polish, "PL"},
        {L::Portuguese, "PT"},
        {L::Romanian, "RO"},
        {L::Russian, "RU"},
        {L::SerboCroatian, "HR"},
        {L::Slovak, "SK"},
        {L::Slovenian, "SL"},
        {L::Spanish, "ES"},
        {L::Swedish, "SV"},
        {L::Thai, "TH"},
        {L::Turkish, "TR"},
        {L::Ukrainian, "UA"},
        {L::Vietnamese, "VI"},
        {L::ChineseSimplified, "ZH"},
        {L::ChineseTraditional, "ZH"},
        // Not in the table: English, and these on purpose.
        {L::English, "EN"},
        {L::Basque, "EN"},
        {L::Catalan, "EN"},
        {L::Chinese, "EN"},
        {L::Faroese, "EN"},
        {L::Icelandic, "EN"},
        {L::Lithuanian, "EN"},
        {L::Unknown, "EN"},
    };
    for (const auto& [language, code] : table) {
        // The number is printed on failure to identify the row, since many rows share the code EN.
        EXPECT_EQ(DevInfo::GetLang(language), code) << static_cast<int>(language);
    }
}

TEST(DevInfoLifetime, TheRecordEndsWithItsEngine) {
    {
        // The block destroys the engine, after which the record must be gone; otherwise the next
        // engine's Create would keep the old package and store.
        TestEngine engine;
        DevInfo::Create("p", EStoreType::_AMAZON);
        ASSERT_NE(DevInfo::_this(), nullptr);
        EXPECT_EQ(DevInfo::_this()->_STORE_TYPE(), "3");
    }
    EXPECT_EQ(DevInfo::_this(), nullptr);
}

}  // namespace
