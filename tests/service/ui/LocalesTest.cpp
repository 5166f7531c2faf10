/*
 * Tests how a tab-separated language table is read and how the current language is chosen from it.
 * The table tests call static functions on literal text. Most of the Locales tests write a table,
 * a flag image and its sprite description into a temporary directory, start an engine over it with
 * a platform that reports a given device language, and then create the single Locales instance.
 * What they see thus depends on three inputs: the table's columns, the flags in the sheet and the
 * choice stored in the preferences. The last test runs over the shipped assets instead.
 */
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Texture.h"
#include "engine/scene/Prefs.h"
#include "service/ui/LocaleTable.h"
#include "service/ui/Locales.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using service::Locales;
using service::LocaleTable;

// Row 0: ids from column 2; then category rows and text rows.
const char* const kTable =
    "\t\t10\t21\t16\r\n"
    "settings\r\n"
    "\tmusic\tMusic\tMusica\tΜουσική\r\n"
    "\tsound\tSound\tSuono\tΉχος\r\n"
    "layout\t\t\t\t\r\n"
    "\tlegal\tLegal\tNote legali\tΝομικά";

// A text's key is its category joined to its own key with nothing between: "settings" and "music"
// give "settingsmusic".
TEST(LocaleTable, ReadsCategoriesKeysAndColumns) {
    EXPECT_EQ(LocaleTable::HeaderIds(kTable), (std::vector<std::optional<int>>{10, 21, 16}));
    // Columns count from 0, with the category in 0 and the key in 1, so column 3 is the second
    // language, id 21.
    const auto italian = LocaleTable::Column(kTable, 3);
    EXPECT_EQ(italian.at("settingsmusic"), "Musica");
    EXPECT_EQ(italian.at("settingssound"), "Suono");
    EXPECT_EQ(italian.at("layoutlegal"), "Note legali");
    // Only the three text rows make entries. The "layout" row adds none, though it has empty cells
    // in the language columns.
    EXPECT_EQ(italian.size(), 3u);
}

TEST(LocaleTable, MalformedTables) {
    struct Case {
        const char* name;
        std::string text;
        size_t column;
        std::map<std::string, std::string> expect;
        // Counts the text rows that end before the asked column. "\ta\tA" has cells 0 to 2, so
        // asking for column 3 skips it, while the category row "c" is not counted.
        int shortRows;
    };
    const Case cases[] = {
        {"empty", "", 2, {}, 0},
        {"header only", "\t\t10", 2, {}, 0},
        {"bare line feeds and a closing break", "\t\t10\nc\n\tk\tv\n", 2, {{"ck", "v"}}, 0},
        {"a short row is skipped", "\t\t10\t21\r\nc\r\n\ta\tA\r\n\tb\tB\tBi", 3, {{"cb", "Bi"}}, 1},
        {"a repeated key keeps its first text",
         "\t\t10\r\n\tk\tone\r\n\tk\ttwo",
         2,
         {{"k", "one"}},
         0},
        {"text before any category", "\t\t10\r\n\tk\tv", 2, {{"k", "v"}}, 0},
        {"a byte order mark", "\xEF\xBB\xBF\t\t10\r\nc\r\n\tk\tv", 2, {{"ck", "v"}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts at a value no case expects, so an expected 0 proves that the call wrote the
        // count.
        int shortRows = -1;
        EXPECT_EQ(LocaleTable::Column(c.text, c.column, &shortRows), c.expect);
        EXPECT_EQ(shortRows, c.shortRows);
    }
    // An unreadable id keeps its place as an empty entry. Dropping it would shift the later ids,
    // and 21 would point at column 3 instead of 4.
    EXPECT_EQ(LocaleTable::HeaderIds("\t\t10\tEN\t21"),
              (std::vector<std::optional<int>>{10, std::nullopt, 21}));
    // The id is the number a flag's name starts with, and the text after it does not matter. A
    // name that starts with letters has no id, even if a number follows.
    for (auto [name, id] :
         std::vector<std::pair<const char*, std::optional<int>>>{{"10_EN", 10},
                                                                 {"21", 21},
                                                                 {"7_CS_old", 7},
                                                                 {"EN_10", std::nullopt},
                                                                 {"", std::nullopt}}) {
        EXPECT_EQ(LocaleTable::FlagId(name), id) << name;
    }
}

// Assets with kTable and flags for the given sub-sprite names.
struct LocaleAssets {
    testing_support::TempDir assets;
    explicit LocaleAssets(const std::vector<std::string>& flags) {
        assets.Write("resources/Zelo/Setting/Localelanguage.txt", kTable);
        // One 8 by 8 cell per flag in a single row: three flags make a 24 by 8 image of 768 bytes.
        const int w = 8 * static_cast<int>(flags.size()), h = 8;
        std::vector<std::uint8_t> rgba(static_cast<size_t>(w) * h * 4, 255);
        std::filesystem::create_directories(assets / "resources/Zelo/Setting");
        EXPECT_TRUE(
            eng::WritePng((assets / "resources/Zelo/Setting/iconFlag.png").string(), w, h, rgba));
        std::string sheet = "{\"sprites\": {";
        for (size_t i = 0; i < flags.size(); ++i) {
            // The comma goes before every entry except the first, so the JSON has no trailing one.
            // The second flag's rect is [8, 0, 8, 8].
            sheet += (i ? ", \"" : "\"") + flags[i] + "\": {\"rect\": [" + std::to_string(8 * i) +
                     ", 0, 8, 8]}";
        }
        assets.Write("resources/Zelo/Setting/iconFlag.sprite.json", sheet + "}}");
    }
};

struct LocaleRun {
    testing_support::TestEngine e;
    // With the default empty `data` the preferences stay in memory, so each run is a first run. A
    // test that needs a stored choice passes a directory.
    LocaleRun(const LocaleAssets& a, eng::SystemLanguage device, std::filesystem::path data = {})
        : e(testing_support::TestEngineDef{a.assets.path(), data}) {
        auto platform = std::make_unique<eng::RecordingPlatform>();
        platform->systemLanguage = device;
        // The platform must be in place before Locales is created, since the tests expect the
        // device language to be taken into account right after construction.
        e->SetPlatform(std::move(platform));
        Locales::Create();
    }
    service::ILocales& locales() { return *Locales::_this(); }
};

TEST(Locales, FirstRunTakesTheDeviceLanguageWhenOffered) {
    struct Case {
        eng::SystemLanguage device;
        int expect;
    };
    LocaleAssets assets({"10_EN", "21_IT", "16_EL"});
    // Italian has both a column and a flag. The other two device languages match nothing on offer
    // and end at English, id 10.
    for (Case c : {Case{eng::SystemLanguage::Italian, 21}, Case{eng::SystemLanguage::Unknown, 10},
                   Case{eng::SystemLanguage::Basque, 10}}) {
        SCOPED_TRACE(c.expect);
        LocaleRun run(assets, c.device);
        EXPECT_EQ(run.locales().GetLanguage(), c.expect);
        // The first choice is also written to the preferences. The default of -1 would show that
        // nothing had been stored.
        EXPECT_EQ(run.e->prefs().GetInt("mk_languageZeloCenter", -1), c.expect);
    }
}

TEST(Locales, AFlaglessLanguageFallsBackToEnglish) {
    LocaleAssets assets({"10_EN", "21_IT"});  // Greek has a column, no flag
    LocaleRun run(assets, eng::SystemLanguage::Greek);
    EXPECT_EQ(run.locales().GetLanguage(), 10);
    EXPECT_EQ(run.locales().GetLocale("settingsmusic"), "Music");
    // Refused: not offered; the current language stays.
    EXPECT_EQ(run.locales().SetLanguageActive(16), 10);
    EXPECT_EQ(run.locales().GetLocale("settingsmusic"), "Music");
    // No flag comes back either for a language with a column but no flag (16) or for an id the
    // table does not know (999).
    EXPECT_EQ(run.locales().GetLanguageFlag(16), nullptr);
    EXPECT_EQ(run.locales().GetLanguageFlag(999), nullptr);
}

TEST(Locales, TextsFlagsAndAMissingKey) {
    // Two flags of one id: the first found wins; one without a column is not offered.
    LocaleAssets assets({"10_EN", "21_IT", "21_old", "30_RU", "16_EL"});
    LocaleRun run(assets, eng::SystemLanguage::English);
    const auto& offered = run.locales()._languagesAvailable();
    // Five flags leave three languages: "21_old" repeats an id and "30_RU" has no column. They
    // come in order of id, 10, 16, 21, which is neither the table's order nor the sheet's.
    ASSERT_EQ(offered.size(), 3u);
    EXPECT_EQ(offered[0].first, 10);
    EXPECT_EQ(offered[1].first, 16);
    // The index is the table column: Greek is the third id, and ids start at column 2, hence 4.
    EXPECT_EQ(offered[1].second._languageIndex(), 4);
    EXPECT_EQ(offered[2].first, 21);
    EXPECT_EQ(offered[2].second._flag()->name(), "Zelo/Setting/iconFlag#21_IT");

    EXPECT_EQ(run.locales().SetLanguageActive(16), 16);
    EXPECT_EQ(run.locales().GetLocale("settingssound"), "Ήχος");
    // A key without a text comes back as it is, which other tests here use to tell a missing text.
    EXPECT_EQ(run.locales().GetLocale("settingsnothing"), "settingsnothing");
}

TEST(Locales, TheStoredChoiceSurvivesARestart) {
    LocaleAssets assets({"10_EN", "21_IT", "16_EL"});
    // Declared outside the inner block, so the directory is still there for the second run after
    // the first engine has been destroyed.
    testing_support::TempDir data;
    {
        LocaleRun run(assets, eng::SystemLanguage::English, data.path());
        EXPECT_EQ(run.locales().SetLanguageActive(21), 21);
        run.e.Step();  // the store saves at the end of the frame
    }
    // A new run on a Greek device: the stored Italian wins.
    LocaleRun run(assets, eng::SystemLanguage::Greek, data.path());
    EXPECT_EQ(run.locales().GetLanguage(), 21);
    EXPECT_EQ(run.locales().GetLocale("layoutlegal"), "Note legali");
}

TEST(Locales, WithoutEnglishEveryLabelShowsItsKey) {
    LocaleAssets assets({"21_x"});
    // Capturing starts before the run, so that errors logged while Locales is being created are
    // seen too.
    eng::LogCapture log;
    LocaleRun run(assets, eng::SystemLanguage::Greek);
    // The language still reads 10 although only 21 has a flag. No texts are loaded for it, so
    // labels fall back to their keys.
    EXPECT_EQ(run.locales().GetLanguage(), 10);
    EXPECT_EQ(run.locales().GetLocale("settingsmusic"), "settingsmusic");
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "English is not offered"));
}

// Every language of the shipped table has a flag and every key.
TEST(Locales, TheShippedTableOffersEveryLanguageCompletely) {
    testing_support::TestEngine e(testing_support::TestEngineDef{TG_TEST_ASSETS_DIR});
    eng::LogCapture log;
    Locales::Create();
    service::ILocales& locales = *Locales::_this();
    // Must be changed along with the shipped table and flags when a language is added or removed.
    EXPECT_EQ(locales._languagesAvailable().size(), 36u);
    for (const auto& [id, extra] : locales._languagesAvailable()) {
        // Stops the test on a refusal: the previous language would stay active and the key checks
        // below would pass on its texts.
        ASSERT_EQ(locales.SetLanguageActive(id), id);
        // A sample of keys from several categories, looked up in each language.
        for (const char* key : {"settingsmusic", "layoutsettings", "ButtonsLanguagelanChoose",
                                "parentControltitle2", "suportemail", "ButtonsLanguagelan10"}) {
            // A missing text returns the key itself, so any other result means that a text was
            // found.
            EXPECT_NE(locales.GetLocale(key), key) << id << " " << key;
        }
    }
    EXPECT_FALSE(log.Contains(eng::LogLevel::Error, "Locales"));
}

}  // namespace
