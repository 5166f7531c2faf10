#include "ServiceUIFixture.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "service/ads/IDizoRiz.h"
#include "service/core/IZeloAudioController.h"
#include "service/core/ZeloCenter.h"
#include "service/ui/FrameLegal.h"
#include "service/ui/FrameParentControl.h"
#include "service/ui/FrameSettings.h"
#include "service/ui/LayoutSettings.h"
#include "service/ui/Locales.h"

#include "support/NullDizoRiz.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using service::LayoutSettings;
using service_ui_test::ServiceUI;

constexpr double kDt = 0.1;

// The game's audio as the switches reach it.
struct Audio : service::IZeloAudioController {
    void SetPauseOn() override {}
    void UpdateChange() override { ++updates; }
    void SetPauseOff() override {}
    int updates = 0;
};

// The ads facade's banner strip.
struct Ads : testing_support::NullDizoRiz {
    bool BannerShow() override { return true; }
    void BannerSetFon(bool show) override { fon.push_back(show); }
    void InterstitialShow(service::DL_OnInterstitialBeforeShow,
                          service::DL_OnInterstitialClosed) override {}
    std::vector<bool> fon;
};

// The real service UI with the real service center's switches and links,
// and the game's callbacks written into a journal.
struct Settings {
    explicit Settings(ServiceUI::Def def = {}) : ui(def) {
        center = ui.center->AddComponent<service::ZeloCenter>();
        center->m_developerName = "Toy Maker";
        center->m_urlYourSite = "https://toymaker.example";
        service::ZeloCenter::SetThis(center);
        service::IZeloAudioController::SetThis(&audio);
        service::IDizoRiz::SetThis(&ads);
        service::SettingsOpener::SetBannerPause([this](bool pause) {
            pauses.push_back(pause);
            return !pause;
        });
    }
    ~Settings() {
        service::SettingsOpener::SetBannerPause(nullptr);
        service::IDizoRiz::SetThis(nullptr);
        service::IZeloAudioController::SetThis(nullptr);
        service::ZeloCenter::SetThis(nullptr);
    }

    void Load() {
        ui.layouts->LoadScenaSetting(
            [this](bool s) { journal.push_back(s ? "closed(true)" : "closed(false)"); },
            [this] { journal.push_back("finish"); });
    }
    LayoutSettings* layout() const { return LayoutSettings::Instance(); }
    service::FrameParentControl* gate() const {
        return dynamic_cast<service::FrameParentControl*>(
            layout()->mc_frames->mc_frameParentControl);
    }
    service::FrameSettings* frame() const {
        return dynamic_cast<service::FrameSettings*>(layout()->mc_frames->mc_frameSettings);
    }
    // Opens the screen and answers the gate rightly once it has slid in.
    void OpenPastTheGate() {
        Load();
        ui.e.Steps(21, kDt);
        while (gate()->busy())
            ui.e.Step(kDt);
        gate()->Answer(gate()->_rndAnswer());
        ui.e.Steps(25, kDt);
    }
    eng::Vec2 LocalOf(const eng::Transform& t) const {
        return (t.position() - ui.layouts->mc_camera->transform().position()).xy();
    }
    eng::Vec2 LocalOf(const eng::Component& c) const { return LocalOf(c.transform()); }
    // A tap on a button, then the press pulse (0.23 s).
    void Press(const eng::Transform& button) {
        ui.Tap(LocalOf(button));
        ui.e.Steps(5, kDt);
    }
    void Press(const eng::Component& button) { Press(button.transform()); }
    std::vector<std::string>& openedUrls() {
        return dynamic_cast<eng::RecordingPlatform&>(ui.e->platform()).openedUrls;
    }

    ServiceUI ui;
    service::ZeloCenter* center = nullptr;
    Audio audio;
    Ads ads;
    std::vector<bool> pauses;
    std::vector<std::string> journal;
};

// The tabs follow their labels: 0.2, 0.3 and 0.25 wide in portrait.
TEST(LayoutSettings, TabPositionsFollowTheLabels) {
    struct Case {
        int orientation;
        std::vector<float> x;
    };
    const Case cases[] = {
        {1, {0.03f, 0.258f, 0.586f}},
        {2, {0.03f, 0.258f, 0.586f}},
        {3, {0.08f, 0.335f, 0.69f}},
        {5, {0.08f, 0.335f, 0.69f}},
    };
    for (const Case& c : cases) {
        const std::vector<float> x =
            LayoutSettings::TabPositions({0.2f, 0.3f, 0.25f}, c.orientation);
        ASSERT_EQ(x.size(), 3u);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(x[i], c.x[i], 1e-5) << "orientation " << c.orientation << " tab " << i;
    }
}

// Opening: closed(false) at black, the gate only after the fade back, the
// tabs and the return button dead while it asks; a right answer shows the
// settings page; the return button closes behind the fader.
TEST(LayoutSettings, OpensThroughTheGateAndClosesBehindTheFader) {
    Settings s;
    s.Load();
    EXPECT_EQ(s.pauses, (std::vector<bool>{true}));
    EXPECT_EQ(s.ads.fon, (std::vector<bool>{false}));
    s.ui.e.Steps(9, kDt);
    EXPECT_TRUE(s.journal.empty());
    ASSERT_NE(s.layout(), nullptr);
    EXPECT_FALSE(s.layout()->gameObject().activeSelf());
    s.ui.e.Step(kDt);  // black
    EXPECT_EQ(s.journal, (std::vector<std::string>{"closed(false)"}));
    EXPECT_TRUE(s.layout()->gameObject().activeSelf());
    EXPECT_FALSE(s.gate()->gameObject().activeSelf());
    s.ui.e.Steps(9, kDt);
    EXPECT_FALSE(s.gate()->gameObject().activeSelf());
    s.ui.e.Steps(2, kDt);  // the fade back is over
    EXPECT_TRUE(s.gate()->gameObject().activeSelf());
    while (s.gate()->busy())
        s.ui.e.Step(kDt);

    // Tabs and the return button do nothing while the gate asks; the
    // support tab is never there.
    service::AFrame* legal = s.layout()->mc_frames->mc_frameLegal;
    s.Press(*s.layout()->ml_buttonFrame[1]);
    s.Press(*s.layout()->mc_ysButPlay._boxCollider2d());
    EXPECT_FALSE(legal->gameObject().activeSelf());
    EXPECT_EQ(s.ui.layouts->settings().state(), service::SettingsOpener::State::open);
    EXPECT_FALSE(s.layout()->ml_buttonFrame[2]->gameObject().activeInHierarchy());

    s.gate()->Answer(s.gate()->_rndAnswer());
    s.ui.e.Steps(25, kDt);
    EXPECT_FALSE(s.gate()->gameObject().activeSelf());
    EXPECT_TRUE(s.frame()->gameObject().activeSelf());
    EXPECT_TRUE(s.layout()->ml_buttonFrame[0]->active());

    s.Press(*s.layout()->ml_buttonFrame[1]);
    EXPECT_TRUE(legal->gameObject().activeSelf());
    EXPECT_FALSE(s.frame()->gameObject().activeSelf());
    EXPECT_TRUE(s.layout()->ml_buttonFrame[1]->active());
    EXPECT_FALSE(s.layout()->ml_buttonFrame[0]->active());
    s.Press(*s.layout()->ml_buttonFrame[0]);
    EXPECT_TRUE(s.frame()->gameObject().activeSelf());

    s.Press(*s.layout()->mc_ysButPlay._boxCollider2d());
    EXPECT_EQ(s.ui.layouts->settings().state(), service::SettingsOpener::State::closing);
    s.ui.e.Steps(10, kDt);
    EXPECT_EQ(s.journal.back(), "closed(true)");
    EXPECT_FALSE(s.layout()->gameObject().activeSelf());
    EXPECT_EQ(s.pauses, (std::vector<bool>{true}));
    s.ui.e.Steps(11, kDt);
    EXPECT_EQ(s.journal, (std::vector<std::string>{"closed(false)", "closed(true)", "finish"}));
    EXPECT_EQ(s.pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(s.ads.fon, (std::vector<bool>{false, true}));
    EXPECT_EQ(s.ui.blockers->fullScreenUsers(), 0);

    // The next opening asks again and starts on no page.
    s.Load();
    s.ui.e.Steps(21, kDt);
    EXPECT_TRUE(s.gate()->gameObject().activeSelf());
    EXPECT_FALSE(s.frame()->gameObject().activeSelf());
}

// Without its template the game is never left waiting: both answers and the
// finish come at once, with one error line.
TEST(LayoutSettings, AMissingTemplateAnswersAtOnceWithOneError) {
    namespace fs = std::filesystem;
    testing_support::TempDir assets;
    // The real assets, all but the settings template.
    const fs::path real = TG_TEST_ASSETS_DIR;
    const fs::path skipped = real / "resources/Zelo/UI/Layouts/LayoutSettings.json";
    for (auto it = fs::recursive_directory_iterator(real); it != fs::end(it); ++it) {
        const fs::path to = assets.path() / fs::relative(it->path(), real);
        if (it->is_directory()) {
            fs::create_directories(to);
        } else if (it->path() != skipped) {
            fs::create_symlink(it->path(), to);
        }
    }
    Settings s(ServiceUI::Def{.assetsDir = assets.path()});
    eng::LogCapture log;
    s.Load();
    EXPECT_EQ(s.journal, (std::vector<std::string>{"closed(false)", "closed(true)", "finish"}));
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 1);
    EXPECT_EQ(s.ui.blockers->fullScreenUsers(), 0);
    EXPECT_EQ(s.ui.layouts->settings().state(), service::SettingsOpener::State::closed);
}

// The music switch: the knob travels from 0.04 to -0.04 in about 0.11 s, the
// track greys, the store holds 1 under the music key and the game's audio
// reads it at once; a press during the travel is dropped.
TEST(LayoutSettings, TheMusicSwitchTravelsAndStoresItsState) {
    Settings s;
    s.OpenPastTheGate();
    service::ButtonSettingSwitch* music = s.frame()->mc_butMusic;
    ASSERT_TRUE(music->m_status);
    EXPECT_FLOAT_EQ(music->mh_transPoint->localPosition().x, 0.04f);
    const eng::Vec2 at = s.ui.ScreenOf(s.LocalOf(*music));
    s.ui.e->input().QueueTouch({0, eng::TouchPhase::Began, at});
    s.ui.e.Step(0.01);
    ASSERT_TRUE(music->busy());
    double travelled = 0;
    float lastX = music->mh_transPoint->localPosition().x;
    bool monotone = true;
    for (int i = 0; i < 30 && music->busy(); ++i) {
        if (i == 3) {  // another press mid-way
            s.ui.e->input().QueueTouch({1, eng::TouchPhase::Began, at});
        }
        s.ui.e.Step(0.01);
        travelled += 0.01;
        const float x = music->mh_transPoint->localPosition().x;
        monotone = monotone && x <= lastX;
        lastX = x;
    }
    EXPECT_TRUE(monotone);
    EXPECT_GT(travelled, 0.1);
    EXPECT_LE(travelled, 0.12);
    EXPECT_FALSE(music->m_status);
    EXPECT_FLOAT_EQ(music->mh_transPoint->localPosition().x, -0.04f);
    const eng::Color track = music->mh_sprSwitchBg._spRen()->color;
    EXPECT_FLOAT_EQ(track.r, service::ButtonSettingSwitch::kColorOff.r);
    EXPECT_FLOAT_EQ(track.g, service::ButtonSettingSwitch::kColorOff.g);
    EXPECT_EQ(s.ui.e->prefs().GetInt(service::ZeloCenter::mk_music, -1), 1);
    EXPECT_FALSE(s.center->GetMusic());
    EXPECT_TRUE(s.center->GetSound());
    EXPECT_EQ(s.audio.updates, 1);
    EXPECT_FALSE(s.frame()->mc_frameSettingsLanguage->gameObject().activeSelf());
}

// The switches' state is the store's: it survives a restart of the app.
TEST(LayoutSettings, TheSwitchesKeepTheirStateOverARestart) {
    testing_support::TempDir data;
    {
        Settings s(ServiceUI::Def{.dataDir = data.path()});
        s.OpenPastTheGate();
        s.Press(*s.frame()->mc_butSound);
        EXPECT_FALSE(s.center->GetSound());
        s.ui.e.Steps(2, kDt);
    }
    Settings s(ServiceUI::Def{.dataDir = data.path()});
    EXPECT_FALSE(s.center->GetSound());
    EXPECT_TRUE(s.center->GetMusic());
    s.OpenPastTheGate();
    EXPECT_FALSE(s.frame()->mc_butSound->m_status);
    EXPECT_FLOAT_EQ(s.frame()->mc_butSound->mh_transPoint->localPosition().x, -0.04f);
    EXPECT_TRUE(s.frame()->mc_butMusic->m_status);
}

// A language chosen in the list relabels the list at once; the settings
// page, the tabs and the gate change only when the back button closes it.
TEST(LayoutSettings, ALanguageRelabelsThePopUpAtOnceAndTheRestOnBack) {
    Settings s;
    s.OpenPastTheGate();
    service::FrameSettingsLanguage* list = s.frame()->mc_frameSettingsLanguage;
    service::ILocales* locales = service::Locales::_this();
    ASSERT_EQ(list->items().size(), locales->_languagesAvailable().size());
    ASSERT_EQ(list->activeItem()->_languageID(), service::Locales::kEnglish);
    const std::string englishMusic = s.frame()->mc_butMusic->mh_text->text;
    EXPECT_EQ(englishMusic, locales->GetLocale("settingsmusic") + ":");

    s.Press(*s.frame()->mmh_buttons[0]);  // the language button
    EXPECT_TRUE(list->gameObject().activeSelf());
    EXPECT_FALSE(s.frame()->enabled());
    s.ui.e.Steps(8, kDt);
    ASSERT_FALSE(list->busy());
    const std::string englishTitle = list->mh_textTitle->text;

    constexpr int kJapanese = 22;
    service::ButtonSettingsLanguage* japanese = nullptr;
    for (auto* entry : list->items())
        if (entry->_languageID() == kJapanese) japanese = entry;
    ASSERT_NE(japanese, nullptr);
    s.Press(*japanese);
    EXPECT_EQ(locales->GetLanguage(), kJapanese);
    EXPECT_EQ(list->activeItem(), japanese);
    EXPECT_NE(list->mh_textTitle->text, englishTitle);
    EXPECT_EQ(list->mh_textTitle->text, locales->GetLocale("ButtonsLanguagelanChoose"));
    EXPECT_EQ(s.frame()->mc_butMusic->mh_text->text, englishMusic);

    s.Press(*list->mh_transButBack);
    s.ui.e.Steps(8, kDt);
    EXPECT_FALSE(list->gameObject().activeSelf());
    EXPECT_TRUE(s.frame()->enabled());
    EXPECT_EQ(s.frame()->mc_butMusic->mh_text->text, locales->GetLocale("settingsmusic") + ":");
    EXPECT_NE(s.frame()->mc_butMusic->mh_text->text, englishMusic);
    EXPECT_EQ(s.layout()->ml_buttonFrame[0]->_textName()->text,
              locales->GetLocale("layoutsettings"));
    EXPECT_EQ(s.gate()->mh_textTitle1->text, locales->GetLocale("parentControltitle1"));
    EXPECT_EQ(s.ui.e->prefs().GetInt("mk_languageZeloCenter", -1), kJapanese);
}

// The links out of the game open through the platform's URL opener, and
// only once the gate has been passed.
TEST(LayoutSettings, TheLinksOpenOnlyBehindTheGate) {
    Settings s;
    s.Load();
    s.ui.e.Steps(21, kDt);
    while (s.gate()->busy())
        s.ui.e.Step(kDt);
    for (service::ButtonSetting* b : s.frame()->mmh_buttons)
        s.ui.Tap(s.LocalOf(*b));
    s.ui.e.Steps(5, kDt);
    EXPECT_TRUE(s.openedUrls().empty());
    s.gate()->Answer(s.gate()->_rndAnswer());
    s.ui.e.Steps(25, kDt);

    for (size_t i = 1; i < s.frame()->mmh_buttons.size(); ++i)
        s.Press(*s.frame()->mmh_buttons[i]);
    ASSERT_EQ(s.openedUrls().size(), 3u);
    EXPECT_EQ(s.openedUrls()[0], "market://search?q=pub:Toy%20Maker");
    EXPECT_EQ(s.openedUrls()[1].rfind("https://toymaker.example/googlePlay/", 0), 0u);
    EXPECT_EQ(s.openedUrls()[2].rfind("market://details?id=", 0), 0u);
}

}  // namespace

// The legal tab shows the legal frame; a document opened from it links to the
// real center's site, and the tabs wait while its text is open.
TEST(LayoutSettings, TheLegalTabShowsTheLegalFrameAndItsTexts) {
    Settings s;
    s.OpenPastTheGate();
    auto* legal = dynamic_cast<service::FrameLegal*>(s.layout()->mc_frames->mc_frameLegal);
    ASSERT_NE(legal, nullptr);
    service::ButtonSettingFrame* tab = s.layout()->ml_buttonFrame.at(1);
    s.Press(*tab);
    ASSERT_TRUE(legal->gameObject().activeInHierarchy());
    EXPECT_TRUE(tab->active());
    EXPECT_EQ(legal->mmh_buttons.at(0)->mh_text->text, "Privacy Policy");

    s.Press(*legal->mmh_buttons.at(0));
    s.ui.e.Steps(10, kDt);
    ASSERT_TRUE(legal->detailsOpen());
    s.Press(*s.layout()->ml_buttonFrame.at(0));
    EXPECT_TRUE(legal->gameObject().activeInHierarchy());

    service::FrameLegalDetails* text = legal->mc_frameLegalDetails;
    s.ui.Tap(s.LocalOf(*text->mh_transBodyLink));
    s.ui.e.Steps(5, kDt);
    EXPECT_EQ(s.openedUrls(), std::vector<std::string>{"https://toymaker.example/policy"});
}
