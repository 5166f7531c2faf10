/*
 * Opens the rate dialog with a loopback server behind it and checks titles, layout, star taps,
 * answers and the results sent. RateDialog sets up the services the dialog needs, device info,
 * requests and session timer, before a test opens it. Advance runs game time for delays, while
 * Served steps zero-length frames until the network is done, so waiting for a reply moves no
 * timer. The same dialog is reopened by several tests, so each opening has to start from a clean
 * state.
 */
#include "service/ui/LayoutRateApp.h"

#include "ServiceUIFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "service/ads/ThreadTimer.h"
#include "service/core/DevInfo.h"
#include "service/core/dbLocal.h"
#include "service/net/NetRequest.h"
#include "service/net/TRate.h"
#include "service/ui/Locales.h"
#include "support/HttpWait.h"
#include "tools/devserver/DevServer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

using service::EButtonResponse;
using service::LayoutRateApp;
using service_ui_test::ServiceUI;

// Results are counted and looked up on the server under this path.
constexpr const char* kRatePath = "/events/api/ETRateApp";

// Adds nothing of its own: the requests and the session timer are each created with a behaviour as
// host.
class Host : public eng::Behaviour {};

// The rate dialog opened through the service screens, with the session timer
// counting and the request builder talking to a loopback dev server.
struct RateDialog {
    // Started runs while `ui` is being initialised, so the server is already listening when the
    // engine is built. This relies on `server` being declared before `ui`, as members are
    // constructed in declaration order.
    explicit RateDialog(ServiceUI::Def def = {}) : ui(Started(server, def)) {
        host = ui.center->AddComponent<Host>();
        service::dbLocal::Create();
        service::DevInfo::Create("com.toygarage.test", service::EStoreType::_GOOGLE_PLAY);
        service::DevInfo::_thisW()->OnCreate(1, "client-1", "OS 13", "42");
        service::NetRequestDef net;
        net.sequenceHost = host;
        // The server was started during construction, so its address is known here and no request
        // leaves the machine.
        net.settings.PointAllAt(server.BaseUrl());
        net.settings.accountId = "acc-1";
        net.settings.token = "tok";
        // `net` is moved from here, so its settings have to be complete before this line.
        service::NetRequest::Create(std::move(net));
        service::ThreadTimer::Create(host);
        timer()->Init();
    }
    // Hands `def` through unchanged so that the start fits into the initialiser list. EXPECT is
    // used because an ASSERT cannot be placed in a function that returns a value.
    static ServiceUI::Def Started(devserver::DevServer& server, ServiceUI::Def def) {
        EXPECT_TRUE(server.Start());
        return def;
    }

    service::ThreadTimer* timer() const { return service::ThreadTimer::_this(); }
    LayoutRateApp* dialog() const { return LayoutRateApp::_this(); }
    // False means that no dialog was opened for this caller, and its callback will not be called.
    bool Open() {
        return ui.layouts->RateApp([this](EButtonResponse r) { answers.push_back(r); });
    }
    // Taps are given relative to the service camera, so its position is taken off.
    eng::Vec2 Local(const eng::Transform& t) const {
        const eng::Vec3 cam = ui.layouts->mc_camera->transform().position();
        const eng::Vec3 p = t.position();
        return {p.x - cam.x, p.y - cam.y};
    }
    // Stars are numbered from 1 to 5 as a player counts them, while the list starts at 0: star 5
    // is entry 4.
    eng::Vec2 Star(int n) const { return Local(dialog()->mhl_spRenStars[n - 1]->transform()); }
    eng::Vec2 Close() const { return Local(dialog()->mh_close.m_spRen->transform()); }
    // Game time in 0.1 s frames.
    void Advance(double seconds) {
        // Adding 0.5 rounds to the nearest frame: 0.3 s gives int(3.5) = 3 frames. Without it, a
        // product just below a whole number would lose one.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i)
            ui.e.Step(0.1);
    }
    // Waits (in zero-length frames) until the dev server had `count` results.
    bool Served(int count) {
        // The request count alone is not enough. Waiting until nothing is in flight means the
        // replies have come back too, which the check of the question id relies on.
        return testing_support::StepUntilDone(ui.e, [&] {
            return server.CountTo(kRatePath) >= count && ui.e->http().InFlight() == 0;
        });
    }

    devserver::DevServer server;  // outlives the engine
    ServiceUI ui;
    Host* host = nullptr;
    std::vector<EButtonResponse> answers;
};

// Every row of the title table and languages without one, with the title's
// font size in both orientations.
TEST(LayoutRateApp, TitleAndFontByLanguageAndOrientation) {
    struct Row {
        int language;
        const char* title;
        int portraitFont, landscapeFont;
    };
    const Row kRows[] = {
        {0, "Beoordeel nou!", 40, 110},
        {1, "قيم الآن", 40, 110},
        {7, "Hodnotit teď!", 40, 110},
        {14, "Évaluer maintenant!", 40, 110},
        {15, "Jetzt bewerten!", 40, 110},
        {16, "Βαθμολογήστε Τώρα!", 37, 100},
        {20, "Nilai sekarang!", 40, 110},
        {21, "Vota adesso!", 40, 110},
        {22, "今すぐ評価してください!", 35, 90},
        {23, "지금 평가!", 40, 110},
        {26, "Vurder nå!", 40, 110},
        {27, "Oceń teraz!", 40, 110},
        {28, "Avalie agora!", 40, 110},
        {30, "Оценить сейчас!", 40, 110},
        {34, "Califica ahora!", 40, 110},
        {36, "อัตราในขณะนี้!", 40, 110},
        {37, "Şimdi oyla!", 40, 110},
        {38, "Оцінити зараз!", 40, 110},
        {40, "现在就评价吧!", 40, 110},
        {41, "現在就評價吧", 40, 110},
        // No row of their own: English, Basque, Hebrew, Hindi, unrecognised.
        {10, "Rate now!", 40, 110},
        {2, "Rate now!", 40, 110},
        {17, "Rate now!", 40, 110},
        {42, "Rate now!", 40, 110},
        {43, "Rate now!", 40, 110},
    };
    ServiceUI ui;
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.language);
        // The size is looked up per orientation and TitleFont turns it into a whole font size, so
        // both steps are covered. The title itself must not depend on the orientation.
        const auto [portraitTitle, portrait] = LayoutRateApp::GetTitleSize(r.language, true);
        const auto [landscapeTitle, landscape] = LayoutRateApp::GetTitleSize(r.language, false);
        EXPECT_EQ(portraitTitle, r.title);
        EXPECT_EQ(landscapeTitle, r.title);
        EXPECT_EQ(LayoutRateApp::TitleFont(portrait), r.portraitFont);
        EXPECT_EQ(LayoutRateApp::TitleFont(landscape), r.landscapeFont);
    }
}

TEST(LayoutRateApp, TitleTableReaderSkipsBadRowsAndNeedsAFallback) {
    eng::LogCapture log;
    // The columns are id, title, portrait size and landscape size. Row 17 has an empty size, 18 a
    // negative one, 19 a word in place of a number, and 20 lacks its last column.
    const auto table = service::ParseRateTitles(
        "# comment\n*\tRate\t0.08\t0.22\r\n16\tG\t0.075\t0.2\n17\tno size\t\t0.2\n"
        "18\tnegative\t-0.08\t0.22\n19\tword\tbig\t0.2\n20\tshort\t0.08\n");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->For(16), (service::RateTitle{"G", 0.075f, 0.2f}));
    // Four of these ids had bad rows and 10 had none. Both cases must give the complete fallback,
    // never a bad row's title with the fallback's sizes.
    for (int id : {17, 18, 19, 20, 10})
        EXPECT_EQ(table->For(id), (service::RateTitle{"Rate", 0.08f, 0.22f})) << id;
    // One error for each of the four bad rows; the comment line and the CRLF cost none.
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 4);
    // Without a `*` row the table is refused, even though its one row is good.
    EXPECT_FALSE(service::ParseRateTitles("16\tG\t0.075\t0.2\n"));
    EXPECT_FALSE(service::ParseRateTitles("*\tRate\tx\t0.22\n"));  // a fallback without sizes
}

// The design's layout in both orientations, titled in the service language
// read when the dialog shows.
TEST(LayoutRateApp, LaidOutPerOrientationWithTheServiceLanguagesTitle) {
    RateDialog r(ServiceUI::Def{720, 1280, 1});
    // Chosen before opening, because the dialog reads the language when it shows. Language 16 has
    // a smaller font than most rows, so both title and size prove that its row was used.
    ASSERT_EQ(service::Locales::_this()->SetLanguageActive(16), 16);
    ASSERT_TRUE(r.Open());
    LayoutRateApp* d = r.dialog();
    EXPECT_TRUE(d->isPortrait());
    EXPECT_EQ(d->systemLanguage(), 16);
    EXPECT_EQ(d->mh_textTitle->text, "Βαθμολογήστε Τώρα!");
    EXPECT_EQ(d->mh_textTitle->fontSize, 37);
    EXPECT_FLOAT_EQ(d->mh_textTitle->transform().localPosition().y, 0.1f);
    EXPECT_FLOAT_EQ(d->mh_spRenBG.m_spRen->size.x, 0.9f);
    EXPECT_NEAR(d->mh_spRenBG.mh_boxCollider2d->size.y, 0.8f, 1e-5f);
    ASSERT_EQ(d->mhl_spRenStars.size(), 5u);
    const float portraitX[] = {-0.32f, -0.16f, 0, 0.16f, 0.32f};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const eng::SpriteRenderer* star = d->mhl_spRenStars[i];
        EXPECT_NEAR(star->transform().localPosition().x, portraitX[i], 1e-6f);
        ASSERT_TRUE(star->sprite);
        EXPECT_EQ(star->sprite->rect(), (eng::Rect{0, 0, 90, 86}));
        // 90 pixels at 600 per unit make a star 0.15 wide, just under the 0.16 step between stars,
        // so neighbours do not overlap.
        EXPECT_FLOAT_EQ(star->sprite->pixelsPerUnit(), 600);
    }

    r.ui.e->screen().SetSize(1280, 720);
    // The dialog lays itself out again while frames run, so the fields are read after stepping.
    r.ui.e.Steps(2);
    EXPECT_FALSE(d->isPortrait());
    // The title's size follows the orientation for the same language: 37 in portrait, 100 in
    // landscape.
    EXPECT_EQ(d->mh_textTitle->fontSize, 100);
    EXPECT_FLOAT_EQ(d->mh_textTitle->transform().localPosition().y, 0.21f);
    EXPECT_FLOAT_EQ(d->mh_spRenBG.m_spRen->size.x, 2.33f);
    EXPECT_NEAR(d->mh_spRenBG.mh_boxCollider2d->size.y, 1.44f, 1e-5f);
    const float landscapeX[] = {-0.8f, -0.4f, 0, 0.4f, 0.8f};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(d->mhl_spRenStars[i]->transform().localPosition().x, landscapeX[i], 1e-6f);
        // Here 90 / 260 makes a star about 0.35 wide, within the landscape step of 0.4.
        EXPECT_FLOAT_EQ(d->mhl_spRenStars[i]->sprite->pixelsPerUnit(), 260);
    }
    // The service language chosen later is read at the next showing only.
    ASSERT_EQ(service::Locales::_this()->SetLanguageActive(22), 22);
    r.ui.layouts->SetLanguage(22);
    // Language 22 has a landscape font of 90, so 100 shows that the open dialog kept its old
    // title.
    EXPECT_EQ(d->mh_textTitle->fontSize, 100);
}

// A star lights the stars up to it and answers after a moment: four or more
// stars `_YES`, fewer `_NO`; the close button answers `_LAITER` at once.
TEST(LayoutRateApp, AStarLightsUpToItAndAnswersOnceAfterAMoment) {
    struct Case {
        int star;  // 0: the close button
        EButtonResponse answer;
        double delay;
    };
    // Star 4 is the lowest that gives `_YES`, and star 2 stands for the low side.
    const Case kCases[] = {
        {4, EButtonResponse::_YES, 0.6},
        {5, EButtonResponse::_YES, 0.6},
        {2, EButtonResponse::_NO, 0.6},
        {0, EButtonResponse::_LAITER, 0},
    };
    // One dialog runs through the cases in turn, so a star or an answer left over from the last
    // case would be noticed.
    RateDialog r;
    int sent = 0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.star);
        r.answers.clear();
        ASSERT_TRUE(r.Open());
        // Four or five stars were lit when the dialog last closed in the earlier cases, so opening
        // has to put them out again.
        EXPECT_EQ(r.dialog()->starsLit(), 0);
        EXPECT_EQ(r.dialog()->mhl_spRenStars[0]->color, r.dialog()->m_colorStarOff);
        // The panel and the row's ends swallow taps.
        r.ui.Tap({0, 0.3f});
        r.ui.Tap({0.3f, -0.3f});
        EXPECT_TRUE(r.answers.empty());
        r.ui.Tap(c.star ? r.Star(c.star) : r.Close());
        if (c.star) {
            EXPECT_EQ(r.dialog()->starsLit(), c.star);
            // For star 4, entries 0 to 3 have the lit colour and entry 4 the unlit one.
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(r.dialog()->mhl_spRenStars[i]->color,
                          i < c.star ? r.dialog()->m_colorStarOn : r.dialog()->m_colorStarOff);
            // Another star while the answer is on its way changes nothing.
            r.ui.Tap(r.Star(1));
            EXPECT_EQ(r.dialog()->starsLit(), c.star);
            // The answer has to come between 0.4 and 0.7 s after the tap: the dialog is still up
            // here and has answered after the next 0.3 s.
            r.Advance(0.4);
            EXPECT_TRUE(r.answers.empty());
            EXPECT_TRUE(r.dialog()->shown());
            r.Advance(0.3);
        }
        EXPECT_EQ(r.answers, std::vector<EButtonResponse>{c.answer});
        EXPECT_FALSE(r.dialog()->isOpen());
        EXPECT_FALSE(r.dialog()->shown());
        // The server's count runs on over the cases, so the expected number grows by one each
        // time.
        ASSERT_TRUE(r.Served(++sent));
        const auto results = r.server.RequestsTo(kRatePath);
        ASSERT_EQ(results.size(), static_cast<size_t>(sent));
        // The result carries the answer as the enum's number, the same answer the callback got.
        EXPECT_EQ(results.back().Field("AdPriceLevel"), std::to_string(static_cast<int>(c.answer)));
        // Another second passes to catch a late second answer, such as one from the tap on star 1
        // during the wait.
        r.Advance(1);
        EXPECT_EQ(r.answers.size(), 1u);
    }
    // The rate reply was read: its question id goes back with the next result.
    EXPECT_EQ(service::TRate::_QID(), 7);
}

TEST(LayoutRateApp, ASecondRequestWhileOpenIsRefusedAndHideWithoutOneDoesNothing) {
    RateDialog r;
    std::vector<EButtonResponse> second;
    ASSERT_TRUE(r.Open());
    // The refused call must leave the first caller's callback in place. The Hide below proves it:
    // the first list gets the answer and the second stays empty.
    EXPECT_FALSE(r.ui.layouts->RateApp([&](EButtonResponse a) { second.push_back(a); }));
    EXPECT_TRUE(r.dialog()->shown());

    r.dialog()->Hide(EButtonResponse::_YES);
    // Hide called directly answers inside the call, without the wait that follows a star.
    EXPECT_EQ(r.answers, std::vector<EButtonResponse>{EButtonResponse::_YES});
    EXPECT_TRUE(second.empty());
    // The first result has to arrive before the next step, or the later count of 1 could not tell
    // it from an extra one.
    ASSERT_TRUE(r.Served(1));

    // Without an open request: no answer, no result, no blockers change.
    r.dialog()->Hide(EButtonResponse::_NO);
    // Gives a request sent by mistake time to arrive. Checked at once, the count could be right
    // only because the request was still on its way.
    r.ui.e->http().WaitForActivity(50);
    r.ui.e.Steps(3, 0);
    EXPECT_EQ(r.answers.size(), 1u);
    EXPECT_EQ(r.server.CountTo(kRatePath), 1);
    // The count must stay at 0 after the second Hide rather than being lowered twice.
    EXPECT_EQ(r.ui.blockers->fullScreenUsers(), 0);

    // A callback may open the next request at once; it is kept.
    ASSERT_TRUE(r.ui.layouts->RateApp([&](EButtonResponse) { EXPECT_TRUE(r.Open()); }));
    // Hide has to finish with the old request before it runs the callback. If it cleared its state
    // afterwards, it would wipe out the request the callback has just opened.
    r.dialog()->Hide(EButtonResponse::_LAITER);
    EXPECT_TRUE(r.dialog()->isOpen());
    // One blocker was given back and one taken by the new opening, so the count is exactly 1.
    EXPECT_EQ(r.ui.blockers->fullScreenUsers(), 1);
}

// The session timer stands still while the dialog is open and the game under
// it takes no taps; closing it never releases the app's own pause.
TEST(LayoutRateApp, PausesTheSessionTimerWithItsOwnFlagAndBlocksTheGame) {
    RateDialog r;
    r.Advance(2.05);
    const int before = r.timer()->GetActiveTimeInSecond(0);
    EXPECT_EQ(before, 2);
    ASSERT_TRUE(r.Open());
    EXPECT_EQ(r.ui.blockers->fullScreenUsers(), 1);
    r.Advance(3);
    // The 3 seconds with the dialog open are not counted.
    EXPECT_EQ(r.timer()->GetActiveTimeInSecond(0), before);

    r.timer()->OnAppPause(true);  // the app goes to the background meanwhile
    r.dialog()->Hide(EButtonResponse::_LAITER);
    // Dialog and app pause the timer through separate flags. With a shared one, hiding the dialog
    // would restart the clock while the app is in the background.
    EXPECT_TRUE(r.timer()->_isAppPause());
    EXPECT_EQ(r.ui.blockers->fullScreenUsers(), 0);
    r.Advance(2);
    EXPECT_EQ(r.timer()->GetActiveTimeInSecond(0), before);
    r.timer()->OnAppPause(false);
    r.Advance(2);
    // Counting goes on from where it stopped: 2 more seconds are added, and none of the 5 spent
    // paused.
    EXPECT_EQ(r.timer()->GetActiveTimeInSecond(0), before + 2);
}

TEST(LayoutRateApp, TheTitleCheckAidStepsThroughEveryLanguageAndWrapsFromTheLast) {
    // The step is plus one up to 41. From 41 itself, from larger ids and from negative ones it
    // goes back to 0, so a stray value cannot leave the range.
    const std::pair<int, int> kSteps[] = {{0, 1},  {10, 11}, {40, 41}, {41, 0},
                                          {42, 0}, {99, 0},  {-5, 0}};
    for (auto [from, to] : kSteps)
        EXPECT_EQ(LayoutRateApp::NextTitleLanguage(from), to) << from;

    RateDialog r;
    ASSERT_TRUE(r.Open());
    eng::GameObject* aid = r.ui.e->CreateObject("Aid");
    aid->transform().SetParent(&r.dialog()->transform(), false);
    // The aid is an ordinary ad button set to `_REDIRECT`, and its clicks are handed straight to
    // the dialog's OnClick instead of being tapped.
    auto* button = aid->AddComponent<service::ButtonAdUnits>();
    button->me_button = service::EButton::_REDIRECT;
    eng::LogCapture log;
    for (int i = 0; i < 6; ++i)
        r.dialog()->OnClick(*button);  // English (10) to Greek (16)
    EXPECT_EQ(r.dialog()->systemLanguage(), 16);
    EXPECT_EQ(r.dialog()->mh_textTitle->text, "Βαθμολογήστε Τώρα!");
    // The title is laid out again after each step: 100 is the landscape font of language 16.
    EXPECT_EQ(r.dialog()->mh_textTitle->fontSize, 100);
    // Each step writes one line at error level, six for six clicks.
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 6);
    EXPECT_TRUE(log.Contains("SystemLanguage Set = "));
    // The aid changes only the title; the request stays open and unanswered.
    EXPECT_TRUE(r.answers.empty());
}

TEST(LayoutRateApp, MissingTemplateAnswersFalseWithOneErrorLine) {
    // The fixture leaves out this one template, so there is nothing to build the dialog from,
    // while the layouts themselves still exist.
    service_ui_test::ServiceUIWithout ui("Zelo/UI/Layouts/LayoutRateApp.json");
    service::Layouts* layouts = ui.layouts;
    testing_support::TestEngine& e = ui.e;
    ASSERT_NE(layouts, nullptr);
    eng::LogCapture log;
    bool answered = false;
    // Failure is told by the return value alone. The quit dialog differs here: it answers its
    // callback on the next frame.
    EXPECT_FALSE(layouts->RateApp([&](EButtonResponse) { answered = true; }));
    // The frames give a late callback the chance to run before its absence is checked.
    e.Steps(2);
    EXPECT_FALSE(answered);
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 1);
    EXPECT_EQ(LayoutRateApp::_this(), nullptr);
    // The failed opening must not leave the game blocked, as no dialog is there to release it.
    EXPECT_EQ(layouts->mc_colliderForMainCameraGames->fullScreenUsers(), 0);
}

}  // namespace
