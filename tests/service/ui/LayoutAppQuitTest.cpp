/*
 * Opens the quit dialog through the service layouts and checks its texts, font sizes, placement
 * and answers. QuitDialog owns the UI and records what the callback receives, so a test drives the
 * dialog by taps, resizes or language changes and then reads its fields. Tap points are worked out
 * from the live transforms, because the layout moves the buttons when the orientation changes. The
 * last two tests do without that helper: one opens the dialog with its template left out, the
 * other feeds raw text to the table parser.
 */
#include "service/ui/LayoutAppQuit.h"

#include "ServiceUIFixture.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "service/ui/ColliderForMainCameraGames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

using service::EButtonResponse;
using service::LayoutAppQuit;
using service::QuitTexts;
using service_ui_test::ServiceUI;
using L = eng::SystemLanguage;

// The cast to a reference throws if the platform is not the recording one, so a wrong fixture
// fails the test instead of leaving the language unchanged. Callers follow this with SetLanguage,
// which makes the dialog choose its texts again.
void SetDeviceLanguage(eng::Engine& e, L language) {
    dynamic_cast<eng::RecordingPlatform&>(e.platform()).systemLanguage = language;
}

// The dialog opened through the service screens, answers recorded.
struct QuitDialog {
    // The body runs after the members below are constructed, so the callback finds `answers` ready
    // whenever it comes. The callback captures `this`, so a QuitDialog must stay where it was
    // built until the answer has come.
    explicit QuitDialog(ServiceUI::Def def = {}) : ui(def) {
        ui.layouts->AppQuitTry([this](EButtonResponse r) {
            answers.push_back(r);
            // Sampled inside the callback, since after the call a test could no longer tell
            // whether the dialog hid before or after it answered.
            shownAtAnswer = dialog()->shown();
        });
    }
    // Looked up at each use rather than stored. It is null when no dialog was made, so tests
    // assert on it before reading fields.
    LayoutAppQuit* dialog() const { return LayoutAppQuit::_this(); }
    // A point relative to the service camera at the centre of a button's collider.
    eng::Vec2 Centre(eng::TextMesh* text, eng::BoxCollider2D* box) const {
        // Taps are given relative to the camera, so its position is taken off. The collider's
        // offset is added as it stands, which gives the box's centre as long as the button is
        // neither scaled nor rotated.
        const eng::Vec3 cam = ui.layouts->mc_camera->transform().position();
        const eng::Vec3 p = text->transform().position();
        return {p.x + box->offset.x - cam.x, p.y + box->offset.y - cam.y};
    }
    eng::Vec2 ExitButton() const {
        return Centre(dialog()->mh_textButAppQuit, dialog()->mh_boxButAppQuit);
    }
    eng::Vec2 ContinueButton() const {
        return Centre(dialog()->mh_textButContinue, dialog()->mh_boxButContinue);
    }

    ServiceUI ui;
    std::vector<EButtonResponse> answers;
    // Starts true so that a test expecting false also fails when the callback never ran.
    bool shownAtAnswer = true;
};

// Every device language with its four texts; languages without a row of
// their own (English, Basque, Lithuanian, an unrecognised one) take the first.
TEST(LayoutAppQuit, TextsFollowTheDeviceLanguageWhateverTheServiceLanguage) {
    // The strings are compared whole, so the space before each question mark counts too.
    const std::pair<L, QuitTexts> kRows[] = {
        {L::Afrikaans,
         {"Verlaat die speletjie.", "Wil u regtig uitgaan ?", "uitgang", "voortgaan"}},
        {L::Arabic, {"الخروج من اللعبة.", "هل أنت متأكد من أنك تريد الخروج ؟", "ىخرج", "استمر"}},
        {L::Belarusian,
         {"Выйсці з гульні.", "Вы ўпэўнены, што хочаце кінуць ?", "Выхад", "Працягнуць"}},
        {L::Bulgarian,
         {"Излезте от играта.", "Сигурен ли си че искаш да напуснеш ?", "Изход", "продължи"}},
        {L::Czech, {"Ukončete hru.", "Jste si jisti, že chcete skončit ?", "Výstup", "Pokračovat"}},
        {L::Danish,
         {"Afslut spillet.", "Er du sikker på, at du vil afslutte ?", "Afslut", "Blive ved"}},
        {L::Dutch,
         {"Verlaat het spel.", "Weet je zeker dat je wilt stoppen ?", "Uitgang", "Doorgaan"}},
        {L::Estonian,
         {"Välju mängust.", "Kas olete kindel, et soovite lõpetada ?", "Välju", "Jätka"}},
        {L::Finnish,
         {"Poistu pelistä.", "Oletko varma, että haluat lopettaa ?", "Poistu", "Jatkaa"}},
        {L::French,
         {"Quitte le jeu.", "Êtes-vous sûr de vouloir quitter ?", "Sortie", "Continuer"}},
        {L::German,
         {"Verlasse das Spiel.", "Sind Sie sicher, dass Sie aufhören wollen ?", "Ausgang",
          "Fortsetzen"}},
        {L::Greek,
         {"Έξοδος από το παιχνίδι.", "Είσαι σίγουρος ότι θέλεις να παραιτηθείς ?", "Εξοδος",
          "Να συνεχίσει"}},
        {L::Hebrew, {"צא מהמשחק.", "אתה בטוח שברצונך לפרוש ?", "יְצִיאָה", "לְהַמשִׁיך"}},
        {L::Hungarian,
         {"Lépjen ki a játékból.", "Biztosan ki szeretne lépni ?", "Kijárat", "Folytatni"}},
        {L::Indonesian,
         {"Keluar dari permainan.", "Anda yakin ingin berhenti ?", "Keluar", "Terus"}},
        {L::Italian, {"Esci dal gioco.", "Sei sicuro di voler uscire ?", "Uscita", "Continua"}},
        {L::Japanese, {"ゲームを終了する.", "本当にやめる気 ?", "出口", "持続する"}},
        {L::Korean, {"게임을 종료하십시오.", "종료 하시겠습니까 ?", "출구", "잇다"}},
        {L::Latvian, {"Iziet no spēles.", "Vai tiešām vēlaties atmest ?", "Izeja", "Turpināt"}},
        {L::Norwegian, {"Gå ut av spilletv.", "Vil du virkelig ut ?", "exit", "fortsette"}},
        {L::Polish, {"Wyjdź z gry.", "Czy na pewno chcesz zakończyć ?", "Wyjście", "v"}},
        {L::Portuguese,
         {"Saia do jogo.", "Você tem certeza que quer sair ?", "Saída", "Continuar"}},
        {L::Romanian, {"Ieși din joc.", "Esti sigur ca vrei sa renunti ?", "Ieșire", "Continua"}},
        {L::Russian, {"Выход из игры.", "Вы действительно хотите выйти ?", "Выход", "Продолжить"}},
        {L::Slovak, {"Ukončite hru.", "Si si isty ze chces skoncit ?", "VÝCHOD", "ďalej"}},
        {L::Slovenian,
         {"Zapustite igro.", "Si prepričan, da želiš odnehati ?", "Izhod", "Nadaljuj"}},
        {L::Spanish, {"Sal del juego.", "Seguro que quieres salir ?", "Salida", "Continuar"}},
        {L::Swedish,
         {"Lämna spelet.", "Är du säker på att du vill sluta ?", "Utgång", "Fortsätta"}},
        {L::Thai, {"ออกจากเกม.", "คุณต้องการออกไปข้างนอกจริงๆเหรอ ?", "ทางออก", "ดำเนิน"}},
        {L::Turkish, {"Oyundan çıkın.", "Çıkmak istediğinden emin misin ?", "çıkış", "Devam et"}},
        {L::Ukrainian, {"Вийти з гри.", "Ти впевнений що хочеш піти ?", "Вийти", "Продовжуй"}},
        {L::Vietnamese,
         {"Thoát khỏi trò chơi.", "Bạn có chắc bạn muốn thoát khỏi ?", "Lối ra", "Tiếp tục"}},
        {L::ChineseSimplified, {"退出游戏.", "你真的想出去吗 ?", "出口", "继续"}},
        {L::ChineseTraditional, {"退出遊戲.", "你真的想出去嗎 ?", "出口", "繼續"}},
        {L::English, {"Exit the game.", "Are you sure you want to quit ?", "Exit", "Continue"}},
        {L::Basque, {"Exit the game.", "Are you sure you want to quit ?", "Exit", "Continue"}},
        {L::Lithuanian, {"Exit the game.", "Are you sure you want to quit ?", "Exit", "Continue"}},
        {L::Unknown, {"Exit the game.", "Are you sure you want to quit ?", "Exit", "Continue"}},
    };
    // One dialog serves the whole table, so each new language has to replace the texts of the one
    // before. English comes straight after Traditional Chinese, which shows that the fallback
    // overwrites old texts instead of leaving them.
    QuitDialog q;
    ASSERT_NE(q.dialog(), nullptr);
    for (const auto& [language, texts] : kRows) {
        SCOPED_TRACE(static_cast<int>(language));
        SetDeviceLanguage(*q.ui.e, language);
        // The service language given is ignored: Portuguese's row stays out
        // of a German device.
        q.dialog()->SetLanguage(28);
        // Gathered in the table's column order (title, question, exit, continue), so one
        // comparison covers the four fields.
        const QuitTexts shown{q.dialog()->mh_textTitle1->text, q.dialog()->mh_textTitle2->text,
                              q.dialog()->mh_textButAppQuit->text,
                              q.dialog()->mh_textButContinue->text};
        EXPECT_EQ(shown, texts);
    }
}

// Twice the widest word is compared with 0.8 of the panel's width. Past that, the font is scaled
// so that the two words take 0.66 of the panel, and the result is cut to a whole number. With font
// 80, width 1.0 and panel 2.0, 2.0 exceeds 1.6 and 52.8 becomes 52.
TEST(LayoutAppQuit, QuestionShrinksWhenTwoWidestWordsPassTheShareOfThePanel) {
    struct Case {
        int font;
        float widest, panel;
        int expected;
    };
    // Height times the width-to-height ratio of the portrait panel. The layout test below expects
    // the same product on the background sprite.
    const float portraitPanel = 0.48f * 1.666667f;  // 0.80000013
    const Case kCases[] = {
        {40, 0.35f, portraitPanel, 30},  // 0.7 > 0.64: int(0.80000013 * 0.66 * 40 / 0.7)
        {40, 0.32f, portraitPanel, 40},  // 0.64 is not past 0.64000010
        {40, 0.1f, portraitPanel, 40},  {80, 1.0f, 2.0f, 52},  // landscape: int(2 * 0.66 * 80 / 2)
        {40, 0, portraitPanel, 40},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.widest);
        EXPECT_EQ(LayoutAppQuit::FitQuestionFont(c.font, c.widest, c.panel), c.expected);
    }
    // A single line longer than its room shrinks in proportion; one that fits keeps its font.
    EXPECT_EQ(LayoutAppQuit::FitLine(40, 1.0f, 0.712f), 28);
    // Equal width counts as fitting, so the font stays 40. In the line above, 40 * 0.712 / 1.0 =
    // 28.48 was cut to 28.
    EXPECT_EQ(LayoutAppQuit::FitLine(40, 0.712f, 0.712f), 40);
    // A width of 0 leaves nothing to fit, so the font is kept and the width is not divided by.
    EXPECT_EQ(LayoutAppQuit::FitLine(40, 0, 0.712f), 40);
}

TEST(LayoutAppQuit, LaidOutPerOrientationWithTheQuestionFitted) {
    QuitDialog q(ServiceUI::Def{720, 1280, 1});
    // The pointer is kept across the resize below, because the same dialog is laid out again
    // rather than rebuilt.
    LayoutAppQuit* d = q.dialog();
    EXPECT_FLOAT_EQ(d->mh_spRenBg->size.x, 0.48f * 1.666667f);
    EXPECT_FLOAT_EQ(d->mh_spRenBg->size.y, 0.48f);
    // A range is checked instead of one size, as fitting the title to the panel may bring it below
    // 55.
    EXPECT_LE(d->mh_textTitle1->fontSize, 55);  // kept inside the panel
    EXPECT_GT(d->mh_textTitle1->fontSize, 40);
    EXPECT_EQ(d->mh_textButContinue->fontSize, 37);
    EXPECT_LE(d->mh_textTitle2->fontSize, 40);
    // The continue button sits right of the exit button, neither overlapping.
    const float continueLeft =
        d->mh_textButContinue->transform().position().x - d->mh_boxButContinue->size.x;
    // A whole box width was taken off the continue button's position, so the limit lies at or
    // beyond its left edge whether the box is centred there or hangs to the left.
    EXPECT_LT(d->mh_textButAppQuit->transform().position().x, continueLeft);
    // The background's collider has to span the full screen width, or taps beside the panel would
    // reach the game.
    EXPECT_EQ(d->mh_fon.mh_boxCollider2d->size.x, q.ui.layouts->_screenFullSize().x);

    q.ui.e->screen().SetSize(1280, 720);
    // The new size is picked up while frames run, so the fields are read only after stepping.
    q.ui.e.Steps(2);
    EXPECT_FLOAT_EQ(d->mh_spRenBg->size.y, 1.0f);
    // Landscape does not keep the portrait proportions: the panel is 1.0 high but 2 * 0.6 *
    // 1.666667, about 2.0, wide.
    EXPECT_FLOAT_EQ(d->mh_spRenBg->size.x, 2 * 0.6f * 1.666667f);
    // The font limits double with the orientation: 55 becomes 110, 40 becomes 80, and the buttons'
    // 37 becomes 74.
    EXPECT_LE(d->mh_textTitle1->fontSize, 110);
    EXPECT_GT(d->mh_textTitle1->fontSize, 80);
    EXPECT_EQ(d->mh_textButAppQuit->fontSize, 74);
}

// The dialog answers only through its two buttons: taps on the dimmed
// background or the panel do nothing, and the game under it gets none.
TEST(LayoutAppQuit, BackgroundSwallowsTapsAndEachButtonAnswersOnceAfterHiding) {
    QuitDialog q;
    ASSERT_TRUE(q.dialog()->shown());
    // An open dialog counts as a user of the full-screen blocker. The count must be back at zero
    // after each answer, or the game would stay without taps.
    EXPECT_TRUE(q.ui.blockers->fullScreenUsers() > 0);
    const float left = q.ui.layouts->_xLeft();
    // One point just inside the screen's left edge, one at the centre and one near the bottom, so
    // both the dimmed background and the panel are tapped.
    for (eng::Vec2 p : {eng::Vec2{left + 0.05f, 0.9f}, eng::Vec2{0, 0}, eng::Vec2{0, -0.9f}}) {
        q.ui.Tap(p);
    }
    EXPECT_TRUE(q.answers.empty());
    EXPECT_TRUE(q.dialog()->shown());

    q.ui.Tap(q.ContinueButton());
    EXPECT_EQ(q.answers, std::vector<EButtonResponse>{EButtonResponse::_LAITER});
    // The dialog was already hidden when the callback ran, so a caller may act at once without it
    // in the way.
    EXPECT_FALSE(q.shownAtAnswer);
    EXPECT_FALSE(q.ui.blockers->fullScreenUsers() > 0);
    q.ui.Tap(q.ContinueButton());  // hidden: no second answer
    EXPECT_EQ(q.answers.size(), 1u);

    // Reused, with the new caller's callback.
    std::vector<EButtonResponse> second;
    q.ui.layouts->AppQuitTry([&](EButtonResponse r) { second.push_back(r); });
    EXPECT_EQ(LayoutAppQuit::_this(), q.dialog());
    q.ui.Tap(q.ExitButton());
    EXPECT_EQ(second, std::vector<EButtonResponse>{EButtonResponse::_YES});
    // The first caller's list has not grown, so opening again replaced the old callback instead of
    // adding to it.
    EXPECT_EQ(q.answers.size(), 1u);
    EXPECT_FALSE(q.ui.blockers->fullScreenUsers() > 0);
}

TEST(LayoutAppQuit, MissingTemplateAnswersLaterWithOneErrorLine) {
    service_ui_test::ServiceUIWithout ui("Zelo/UI/Layouts/LayoutAppQuit.json");
    service::Layouts* layouts = ui.layouts;
    testing_support::TestEngine& e = ui.e;
    ASSERT_NE(layouts, nullptr);
    // Capturing starts after the UI is built, so only errors from the opening attempt are counted.
    eng::LogCapture log;
    std::vector<EButtonResponse> answers;
    layouts->AppQuitTry([&](EButtonResponse r) { answers.push_back(r); });
    // The answer must not come inside the call itself: the caller gets it on the next frame, after
    // AppQuitTry has returned.
    EXPECT_TRUE(answers.empty());
    e.Step();
    // The failure is answered as if the player had chosen to continue, so a broken dialog does not
    // quit the app.
    EXPECT_EQ(answers, std::vector<EButtonResponse>{EButtonResponse::_LAITER});
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 1);
    EXPECT_EQ(LayoutAppQuit::_this(), nullptr);
    // A blocker left in place with no dialog to close it would keep taps from the game for good.
    EXPECT_FALSE(layouts->mc_colliderForMainCameraGames->fullScreenUsers() > 0);
}

TEST(LayoutAppQuit, TextTableReaderSkipsBadRowsAndNeedsAFallback) {
    eng::LogCapture log;
    // The text opens with a UTF-8 byte order mark and mixes CRLF with LF, neither of which may end
    // up in a field. The `*` row is the fallback. Of the other rows only the first 15 is kept: an
    // id that is no number, a row short of columns, a negative id and a repeated id are dropped.
    const auto table = service::ParseQuitTexts(
        "\xEF\xBB\xBF# comment\r\n*\tH\tQ\tE\tC\r\n15\th\tq\te\tc\n"
        "x1\ta\tb\tc\td\n16\tshort\n-1\ta\tb\tc\td\n15\tsecond\tq\te\tc\n\n");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->For(15), (QuitTexts{"h", "q", "e", "c"}));  // first of a repeated id
    // The row for 16 had too few columns, so its language falls back to the `*` row.
    EXPECT_EQ(table->For(16), (QuitTexts{"H", "Q", "E", "C"}));
    EXPECT_EQ(table->byLanguage.size(), 1u);
    // Counted before the two failing parses below, which may log errors of their own.
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 3);
    // A good language row is not enough: without a `*` row other languages would have no texts, so
    // the whole table is refused.
    EXPECT_FALSE(service::ParseQuitTexts("15\th\tq\te\tc\n"));
    EXPECT_FALSE(service::ParseQuitTexts(""));
}

}  // namespace
