/*
 * Queues the whole tour as steps and leaves the running to StepRun::OnFrameEnd; the lambdas do
 * their work on later frames, not while the script is built. The lookups for screen, gate, page
 * and list start afresh on each call and give null while a part is missing, so a wait can poll
 * them early. Taps enter as touches, and later steps read the state they left. Order matters: the
 * gate must be answered before the page is used, and the page must be open before ChooseLanguage
 * starts.
 */
#include "SettingsRun.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/core/C_Sound.h"
#include "game/core/C_UI.h"
#include "service/core/ZeloCenter.h"
#include "service/ui/FrameParentControl.h"
#include "service/ui/FrameSettings.h"
#include "service/ui/LayoutSettings.h"
#include "service/ui/Layouts.h"
#include "service/ui/Locales.h"

#include <cmath>

namespace uipictures {

namespace {

constexpr int kSettle = 20;     // frames for a screen to settle before a shot
constexpr int kLongWait = 600;  // frames before a wait counts as failed
constexpr int kArabic = 1, kJapanese = 22, kEnglish = 10;

service::LayoutSettings* Screen() {
    return service::LayoutSettings::Instance();
}
service::FrameParentControl* Gate() {
    service::LayoutSettings* s = Screen();
    return s && s->mc_frames
               ? dynamic_cast<service::FrameParentControl*>(s->mc_frames->mc_frameParentControl)
               : nullptr;
}
service::FrameSettings* Page() {
    service::LayoutSettings* s = Screen();
    return s && s->mc_frames ? dynamic_cast<service::FrameSettings*>(s->mc_frames->mc_frameSettings)
                             : nullptr;
}
service::FrameSettingsLanguage* List() {
    service::FrameSettings* page = Page();
    return page ? page->mc_frameSettingsLanguage : nullptr;
}
// A busy gate does not count as asking, so a wait on this holds the next tap back until the gate
// is idle.
bool GateAsking() {
    service::FrameParentControl* gate = Gate();
    return gate && gate->gameObject().activeSelf() && !gate->busy();
}
// Gives the first button whose match with the answer equals `right`. With answer 7 and buttons 3,
// 7, 9, true gives 7 and false gives 3. Null when there is no gate or no such button.
service::ButtonFrameParentControl* AnswerButton(bool right) {
    service::FrameParentControl* gate = Gate();
    if (!gate) return nullptr;
    for (auto* b : gate->ml_butFrameParentControl)
        if ((b->_number() == gate->_rndAnswer()) == right) return b;
    return nullptr;
}
// Also false when there is no sound object or background source, so the check for true in the menu
// is what gives the later checks for silence their meaning.
bool MusicPlaying() {
    game::C_Sound* sound = game::C_Sound::mc_this;
    return sound && sound->ma_bg && sound->ma_bg->isPlaying();
}
bool GameTakesTaps() {
    return game::C_UI::mc_this && game::C_UI::mc_this->m_clik;
}

}  // namespace

SettingsRun::SettingsRun(eng::Engine& engine, std::filesystem::path out)
    : StepRun(engine, std::move(out)) {
    BuildScript();
}

// Starts and ends with the page open and the list closed, so calls can follow one another. The
// language must differ from the current one, and so must its word for the music label: the check
// before going back expects the page to still show the old word.
void SettingsRun::ChooseLanguage(int languageID, const std::string& shot) {
    Add([this] {
        TapService(Page()->mmh_buttons[0]->transform());
        return true;
    });
    WaitFor([] { return List() && List()->gameObject().activeSelf() && !List()->busy(); },
            kLongWait, "the language button opens the list");
    // An id without an entry makes no tap here; it shows up as the next wait running out.
    Add([this, languageID] {
        for (service::ButtonSettingsLanguage* entry : List()->items()) {
            if (entry->_languageID() == languageID) TapService(entry->transform());
        }
        return true;
    });
    WaitFor([languageID] { return service::Locales::_this()->GetLanguage() == languageID; },
            kLongWait, "an entry of the list chooses its language");
    Add([this] {
        // The list relabels itself at once, the page behind it only on back.
        service::ILocales* locales = service::Locales::_this();
        Check(List()->mh_textTitle->text == locales->GetLocale("ButtonsLanguagelanChoose") &&
                  Page()->mc_butMusic->mh_text->text != locales->GetLocale("settingsmusic") + ":",
              "a chosen language relabels the list at once and the page only on back");
        return true;
    });
    Wait(kSettle);
    Shot(shot + "-list");
    Add([this] {
        TapService(*List()->mh_transButBack);
        return true;
    });
    WaitFor([] { return !List()->gameObject().activeSelf(); }, kLongWait,
            "the back button closes the list");
    // The colon belongs to the page's label and not to the locale text, so it is added before
    // comparing.
    Add([this, shot] {
        service::ILocales* locales = service::Locales::_this();
        Check(Page()->mc_butMusic->mh_text->text == locales->GetLocale("settingsmusic") + ":" &&
                  Screen()->ml_buttonFrame[0]->_textName()->text ==
                      locales->GetLocale("layoutsettings"),
              "back relabels the page and the tabs (" + shot + ")");
        return true;
    });
    Wait(kSettle);
    Shot(shot);
}

void SettingsRun::BuildScript() {
    // A plain Add has no frame limit: until the scene and then the game's input are ready, the
    // script stays here and done() remains false.
    Add([this] { return engine_.sceneIndex() == 1; });
    Add([] { return GameTakesTaps(); });
    Wait(60);
    Add([this] {
        Check(MusicPlaying(), "the menu's music plays");
        TapGameButton(game::C_UI::kSlotRate);
        return true;
    });
    WaitFor([] { return GateAsking(); }, kLongWait, "the settings button opens the gate");
    // The page object already exists behind the gate but is inactive, so its state can be read
    // before the gate is answered.
    Add([this] {
        Check(!GameTakesTaps() && !MusicPlaying(), "the game is quiet and takes no taps");
        Check(!Page()->gameObject().activeSelf(), "nothing behind the gate shows");
        // A tap on the return button while the gate asks does nothing.
        TapService(*Screen()->mh_transButPlay);
        return true;
    });
    Wait(kSettle);
    Shot("settings-01-gate");
    Add([this] {
        Check(GateAsking() && Gate()->mh_textNumber_answer->text == "?",
              "the return button does nothing while the gate asks");
        // The resting position has to be read before the tap, as the shake is measured against it.
        rowX_ = Gate()->mh_transNumbers->localPosition().x;
        TapService(AnswerButton(false)->transform());
        return true;
    });
    // The press pulse, then a quarter of the shake.
    Wait(20);
    // Samples a single frame, so the wait before it matters: at a moment when the row swings
    // through its resting x, the offset would fall below 0.005 and the check would fail.
    Add([this] {
        Check(std::abs(Gate()->mh_transNumbers->localPosition().x - rowX_) > 0.005f,
              "a wrong answer shakes the question");
        return true;
    });
    Shot("settings-02-gate-wrong");
    WaitFor([] { return GateAsking(); }, kLongWait, "a new question after the shake");
    // The answer button is looked up again here, by the answer the gate holds now, not the one
    // from before the shake.
    Add([this] {
        Check(!Page()->gameObject().activeSelf() && Gate()->mh_textNumber_answer->text == "?",
              "a wrong answer asks again");
        TapService(AnswerButton(true)->transform());
        return true;
    });
    WaitFor([] { return Page() && Page()->gameObject().activeSelf(); }, kLongWait,
            "the right answer opens the settings page");
    Add([this] {
        Check(!Screen()->ml_buttonFrame[2]->gameObject().activeInHierarchy(),
              "the support tab is not shown");
        return true;
    });
    Wait(kSettle);
    Shot("settings-03-landscape");
    // No tap is made between this resize and the one back to 1280x720, so the saved taps all refer
    // to the landscape screen.
    Add([this] {
        engine_.screen().SetSize(720, 1280);
        return true;
    });
    Wait(45);
    Shot("settings-04-portrait");
    Add([this] {
        engine_.screen().SetSize(1280, 720);
        return true;
    });
    Wait(45);

    // The music switch: stored, and the game's audio follows at once.
    Add([this] {
        TapService(Page()->mc_butMusic->transform());
        return true;
    });
    Wait(kSettle);
    // Sound must still be on, which shows that the switch changed music alone, both in the stored
    // settings and in the game's own flags.
    Add([this] {
        service::IZeloCenter* center = service::ZeloCenter::_this();
        Check(center && !center->GetMusic() && center->GetSound(),
              "the music switch stores music off");
        Check(!game::C_Sound::m_isMusic && game::C_Sound::m_isSound,
              "the game's audio follows the switch at once");
        return true;
    });
    Shot("settings-05-music-off");

    ChooseLanguage(kArabic, "settings-06-ar");
    ChooseLanguage(kJapanese, "settings-07-ja");
    ChooseLanguage(kEnglish, "settings-08-en");

    // Back to the game: its input works again, its music stays off.
    Add([this] {
        TapService(*Screen()->mh_transButPlay);
        return true;
    });
    // Waits for both sides, the game's input flag and the closed state of the settings opener. The
    // cast reaches settings() on the concrete class; if it gives null, the wait simply goes on.
    WaitFor(
        [] {
            auto* layouts = dynamic_cast<service::Layouts*>(service::Layouts::_this());
            return GameTakesTaps() && layouts &&
                   layouts->settings().state() == service::SettingsOpener::State::closed;
        },
        kLongWait, "the return button gives the game back");
    // The car is read before the arrow is tapped, to be compared after the wait. Without a car
    // controller both reads give -1, so the later check fails instead of passing by accident.
    Add([this] {
        Check(!MusicPlaying(), "the game's music stays off after the settings");
        carBefore_ = CarShown();
        TapGameArrow();
        return true;
    });
    Wait(90);
    Add([this] {
        Check(CarShown() != carBefore_, "the game takes taps again after the settings");
        return true;
    });
    Shot("settings-09-back-in-game");
    // Placed after the last tap, since the file holds only the taps made by the time this step
    // runs.
    SaveTaps("settings.input");
    Wait(2);
}

}  // namespace uipictures
