/*
 * Queues the whole picture run from the constructor and cuts the panel shots out of full
 * screenshots as frames end. The steps run later and in order, and one that returns false holds
 * the script, as when it waits for the menu or the fader. The route is the sample layout, the
 * legal frame and the settings screen in landscape, the same in portrait, then a cropped label
 * picture per language and the rate dialog. Steps share the car seen before a tap, the rate
 * answers and the pending crops. Each part closes what it opened, because the next one taps on the
 * same screen.
 */
#include "PictureRun.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/picking/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "game/cars/C_CarController.h"
#include "game/core/C_Button.h"
#include "game/core/C_Touch.h"
#include "game/core/C_UI.h"
#include "service/ui/ColliderForMainCameraGames.h"
#include "service/ui/Fader.h"
#include "service/ui/FrameLegal.h"
#include "service/ui/FrameParentControl.h"
#include "service/ui/LayoutRateApp.h"
#include "service/ui/LayoutSample.h"
#include "service/ui/LayoutSettings.h"
#include "service/ui/Layouts.h"
#include "service/ui/Locales.h"
#include "service/ui/Scroll.h"

#include <algorithm>
#include <cmath>

namespace uipictures {

namespace {

constexpr int kSettle = 20;  // frames for a screen to settle before a shot
// The legal frame on its own: in front of the full dark screen, which stands
// in for the settings screen's backdrop.
constexpr float kLegalZ = 3.2f;

// One language per script, and what the script is.
struct ScriptLanguage {
    // The number passed to SetLanguageActive and SetLanguage; it also ends the picture's file
    // name.
    int id;
    const char* name;
};
// The names go into the file names, so {1, "arabic"} becomes lang-arabic-1.png.
const ScriptLanguage kScripts[] = {
    {10, "latin"},      {7, "latin-marks"}, {39, "latin-vietnamese"}, {30, "cyrillic"},
    {16, "greek"},      {1, "arabic"},      {17, "hebrew"},           {36, "thai"},
    {42, "devanagari"}, {40, "chinese"},    {22, "japanese"},         {23, "hangul"},
};

// Looked up on each call, because the steps run long after the script is built. Null when there is
// no registry or it is of another type.
service::Layouts* Registry() {
    return dynamic_cast<service::Layouts*>(service::Layouts::_this());
}
// The accessor gives the interface; the steps below need the concrete fader's state and its half
// fades.
service::Fader* TheFader() {
    return dynamic_cast<service::Fader*>(service::IFader::_this());
}

}  // namespace

// Queues steps without running them, so the screens need not exist yet. The language list is the
// exception: with allLanguages it is read during this call.
PictureRun::PictureRun(eng::Engine& engine, std::filesystem::path out, bool allLanguages)
    : StepRun(engine, std::move(out)) {
    BuildScript(allLanguages);
}

void PictureRun::PanelShot(const std::string& name) {
    Add([this, name] {
        service::LayoutSample* sample = service::LayoutSample::_this();
        service::Layouts* layouts = Registry();
        // Without a panel to measure, the picture is skipped and the run goes on without a failed
        // check.
        if (!sample || !layouts || !sample->mc_ysBg.m_spRen) return true;
        // The panel's box on screen, a little margin round it.
        const eng::Bounds b = sample->mc_ysBg.m_spRen->bounds();
        eng::Camera* cam = layouts->mc_camera;
        const eng::Vec3 lo = cam->WorldToScreenPoint(b.center - b.extents);
        const eng::Vec3 hi = cam->WorldToScreenPoint(b.center + b.extents);
        const float margin = 8;
        const int h = engine_.screen().height;
        // Screen points count y from the bottom and picture rows from the top, hence the flip.
        // With a height of 720 and a panel from y 200 to 520, the cut starts at 720 - 520 - 8 =
        // 192 and is 320 + 16 = 336 high, so it ends at row 528.
        eng::Rect r{lo.x - margin, h - hi.y - margin, hi.x - lo.x + 2 * margin,
                    hi.y - lo.y + 2 * margin};
        // The screenshot is written after the frame, so it cannot be cut here. The file and its
        // rectangle wait in crops_ for OnFrameEnd, which relies on this exact ending to form the
        // final name.
        const std::string whole = (out_ / (name + ".full.png")).string();
        engine_.RequestScreenshot(whole);
        crops_.push_back({whole, r});
        return true;
    });
}

// Taps the middle of the sample layout's close button through the layouts' camera. If a part is
// missing there is no tap, and the checks that expect the layout to be closed tell of it.
void PictureRun::TapClose() {
    service::LayoutSample* sample = service::LayoutSample::_this();
    service::Layouts* layouts = Registry();
    if (!sample || !sample->mc_butClose || !layouts) return;
    TapScreen(
        layouts->mc_camera->WorldToScreenPoint(sample->mc_butClose->transform().position()).xy());
}

void PictureRun::LegalFrames(const std::string& orientation) {
    using service::EButtonSettings;
    Add([this] {
        service::Layouts* layouts = Registry();
        // The frame is made once; the portrait pass finds the one from the landscape pass and uses
        // it again.
        if (!service::FrameLegal::_this() && layouts) {
            service::FrameLegal* legal =
                service::FrameLegal::Create(&layouts->mc_camera->transform(), kLegalZ);
            if (legal) layouts->AddFrameSetOrientation(legal);
        }
        auto* legal = dynamic_cast<service::FrameLegal*>(service::FrameLegal::_this());
        if (!legal || !layouts) {
            Check(false, "the legal frame is built from its template");
            return true;
        }
        // As on the settings screen: the dark backdrop, the game blocked.
        layouts->SetFullDarkScreen(true);
        // This and the dark screen stay on until the last step of LegalFrames turns both off, so
        // an added early exit would leave the game blocked.
        service::ColliderForMainCameraGames::_this()->SetFullScreen(true);
        legal->Show();
        return true;
    });
    Wait(kSettle);
    Shot("legal-list-" + orientation);
    for (EButtonSettings doc : {EButtonSettings::_PRIVACY_POLISY, EButtonSettings::_TERMS_OF_USE}) {
        const std::string name = doc == EButtonSettings::_TERMS_OF_USE ? "terms" : "privacy";
        Add([this, doc] {
            auto* legal = dynamic_cast<service::FrameLegal*>(service::FrameLegal::_this());
            // The button is found by the document it stands for, not by its place in the list.
            // With no match nothing is tapped and the next check fails.
            for (service::ButtonSetting* b : legal->mmh_buttons)
                if (b->_eButton() == doc) TapService(b->transform().position());
            return true;
        });
        Wait(80);
        Add([this, doc, orientation] {
            auto* legal = dynamic_cast<service::FrameLegal*>(service::FrameLegal::_this());
            // Compares the document as well, so a tap that opens the wrong text fails too.
            Check(legal->detailsOpen() && legal->mc_frameLegalDetails->_eButtonType() == doc,
                  "a tap on the list opens its text (" + orientation + ")");
            return true;
        });
        Shot("legal-" + name + "-" + orientation);
        if (doc == EButtonSettings::_TERMS_OF_USE) {
            // Dragged to its end: the link line above the bottom edge.
            Add([this] {
                service::Layouts* layouts = Registry();
                // Touch points are set in world units from the camera's centre and then projected,
                // so the drag does not depend on the window's pixel size.
                const eng::Vec3 cam = layouts->mc_camera->transform().position();
                const auto at = [&](float y) {
                    return layouts->mc_camera->WorldToScreenPoint({cam.x, cam.y + y, 0}).xy();
                };
                // Finger 0 is used for the whole drag. It presses 0.5 units below the centre and
                // then moves to 0.9 above it, a pull of 1.4 units, with each phase queued by a
                // step of its own.
                engine_.input().QueueTouch({0, eng::TouchPhase::Began, at(-0.5f)});
                return true;
            });
            Add([this] {
                service::Layouts* layouts = Registry();
                const eng::Vec3 cam = layouts->mc_camera->transform().position();
                const eng::Vec2 top =
                    layouts->mc_camera->WorldToScreenPoint({cam.x, cam.y + 0.9f, 0}).xy();
                engine_.input().QueueTouch({0, eng::TouchPhase::Moved, top});
                return true;
            });
            Add([this] {
                service::Layouts* layouts = Registry();
                const eng::Vec3 cam = layouts->mc_camera->transform().position();
                const eng::Vec2 top =
                    layouts->mc_camera->WorldToScreenPoint({cam.x, cam.y + 0.9f, 0}).xy();
                // Far past the end in one frame: it stops at the end.
                engine_.input().QueueTouch({0, eng::TouchPhase::Moved, {top.x, top.y * 4}});
                return true;
            });
            Add([this] {
                // Ends the drag before the back button is tapped; a finger still down would mix
                // with that tap.
                engine_.input().QueueTouch({0, eng::TouchPhase::Ended, {0, 0}});
                return true;
            });
            Wait(3);
            Shot("legal-terms-end-" + orientation);
        }
        // Back to the list, since the next document is opened from there and the last step hides
        // the frame as a whole.
        Add([this] {
            auto* legal = dynamic_cast<service::FrameLegal*>(service::FrameLegal::_this());
            TapService(legal->mc_frameLegalDetails->mh_transButBack->position());
            return true;
        });
        Wait(70);
        Add([this, orientation] {
            auto* legal = dynamic_cast<service::FrameLegal*>(service::FrameLegal::_this());
            Check(!legal->detailsOpen(), "the back button closes the text (" + orientation + ")");
            return true;
        });
    }
    Add([this] {
        auto* legal = dynamic_cast<service::FrameLegal*>(service::FrameLegal::_this());
        legal->Hide();
        Registry()->SetFullDarkScreen(false);
        service::ColliderForMainCameraGames::_this()->SetFullScreen(false);
        return true;
    });
    Wait(5);
}

void PictureRun::SettingsLegal(const std::string& orientation) {
    // These three lookups are copied into the steps, as the locals are gone when the steps run.
    // Each call asks again, so a screen that is still loading gives null at first and the frame
    // later.
    auto settings = [] { return service::LayoutSettings::Instance(); };
    auto gate = [settings] {
        return settings() ? dynamic_cast<service::FrameParentControl*>(
                                settings()->mc_frames->mc_frameParentControl)
                          : nullptr;
    };
    auto legal = [settings] {
        return settings() ? dynamic_cast<service::FrameLegal*>(settings()->mc_frames->mc_frameLegal)
                          : nullptr;
    };
    Add([this] {
        Registry()->LoadScenaSetting(nullptr, nullptr);
        return true;
    });
    // The gate slides in behind the fade; an adult answers it.
    Add([gate] { return gate() && gate()->gameObject().activeSelf() && !gate()->busy(); });
    Add([gate] {
        // Gives the gate the very answer it is asking for, so it lets the script through whatever
        // question was drawn.
        gate()->Answer(gate()->_rndAnswer());
        return true;
    });
    Wait(150);
    Add([this, settings] {
        // The legal tab is the second button. With fewer than two there is no tap, and the check
        // for the legal page fails.
        if (settings() && settings()->ml_buttonFrame.size() > 1)
            TapService(settings()->ml_buttonFrame[1]->transform().position());
        return true;
    });
    Wait(kSettle);
    Add([this, legal, orientation] {
        Check(legal() && legal()->gameObject().activeInHierarchy(),
              "the settings screen's legal tab shows the legal page (" + orientation + ")");
        return true;
    });
    Shot("settings-legal-" + orientation);
    Add([this, legal] {
        // The first button opens the privacy text, which the name of the next shot relies on.
        if (legal() && !legal()->mmh_buttons.empty())
            TapService(legal()->mmh_buttons[0]->transform().position());
        return true;
    });
    Wait(80);
    Shot("settings-legal-privacy-" + orientation);
    Add([this, legal] {
        if (legal()) TapService(legal()->mc_frameLegalDetails->mh_transButBack->position());
        return true;
    });
    Wait(70);
    Add([this, settings] {
        // The settings screen has to be closed again before the next part taps the game or turns
        // the window.
        settings()->Hide();
        return true;
    });
    Wait(150);
}

// Opens the rate dialog in one language, photographs it, answers it and checks the answer. star
// counts from 1; 0 means the close button.
void PictureRun::RateDialog(const std::string& name, int language, int star) {
    Add([this, language] {
        service::ILocales* locales = service::Locales::_this();
        // The return value is compared with the language asked for, so a different language coming
        // back fails the check.
        Check(locales && locales->SetLanguageActive(language) == language,
              "language " + std::to_string(language) + " is offered");
        if (Registry()) Registry()->SetLanguage(language);
        // Cleared before the dialog opens, because the last step compares the whole list and an
        // answer from an earlier dialog would break it.
        rateAnswers_.clear();
        Check(Registry() && Registry()->RateApp([this](service::EButtonResponse r) {
            rateAnswers_.push_back(static_cast<int>(r));
        }),
              "the rate dialog opens (" + std::to_string(language) + ")");
        return true;
    });
    Wait(kSettle);
    Shot(name);
    Add([this, star] {
        service::LayoutRateApp* rate = service::LayoutRateApp::_this();
        if (!rate) return true;
        // Stars count from 1 and the list from 0, so 4 taps the sprite at index 3. The size test
        // keeps a number beyond the row from reading past its end.
        if (star > 0 && static_cast<size_t>(star) <= rate->mhl_spRenStars.size()) {
            TapService(rate->mhl_spRenStars[star - 1]->transform().position());
        } else if (rate->mh_close.m_spRen) {
            TapService(rate->mh_close.m_spRen->transform().position());
        }
        return true;
    });
    // The second picture shows the chosen stars shortly after the tap, while the dialog is still
    // up; closing has nothing of the kind to show.
    if (star > 0) {
        Wait(6);
        Shot(name + "-" + std::to_string(star) + "-stars");
    }
    Wait(60);
    Add([this, name, star] {
        service::LayoutRateApp* rate = service::LayoutRateApp::_this();
        // The close button should answer "later". For stars the dialog's own rule is asked, with
        // its own threshold, so the check follows a changed threshold.
        const service::EButtonResponse expected =
            star == 0
                ? service::EButtonResponse::_LAITER
                : service::LayoutRateApp::ResponseForStars(star, rate ? rate->m_starsGood : 0);
        // Comparing with a list of one element catches a missing answer, a wrong one and a second
        // one alike.
        Check(
            rate && !rate->isOpen() && rateAnswers_ == std::vector<int>{static_cast<int>(expected)},
            "the rate dialog answers once and closes (" + name + ")");
        return true;
    });
}

void PictureRun::BuildScript(bool allLanguages) {
    // The preloader's fade to black first; then the game scene fades in
    // through the service fader once the center has answered.
    Add([this] { return engine_.sceneIndex() == 1; });
    Add([this] {
        service::Fader* fader = TheFader();
        // Waits for the fade to be about half done, so that the game shows through the dark. Once
        // the fade has ended this cannot pass, so no long wait may be put before this step.
        if (!fader || !fader->fading() || fader->alpha() > 0.55f) return false;
        engine_.RequestScreenshot((out_ / "01-game-fades-in.png").string());
        Check(true, "the game fades in through the service fader");
        return true;
    });
    // The menu takes taps.
    Add([] { return game::C_UI::mc_this && game::C_UI::mc_this->m_clik; });
    // Lets the menu come to rest before the first layout covers it.
    Wait(60);

    // One pass over the sample layout: a tap that must be blocked, the close button, a tap that
    // must work, then the fader on top. It is called while the script is built, and its steps copy
    // the names they need.
    auto layoutOverGame = [this](const std::string& orientation, const std::string& layoutShot,
                                 const std::string& faderShot) {
        Add([this] {
            service::LayoutSample::Create();
            if (!service::LayoutSample::_this()) {
                Check(false, "the sample layout opens");
                return true;
            }
            service::LayoutSample::_this()->Show(nullptr);
            return true;
        });
        Wait(kSettle);
        Shot(layoutShot);
        // A tap on the game while the layout is up: blocked.
        Add([this] {
            // Kept across steps: both later comparisons are made against this car, not against the
            // one of the step before.
            carBefore_ = CarShown();
            TapGameArrow();
            return true;
        });
        // Long enough for a car change to show, so an unchanged car means that the tap was blocked
        // and not that it is still on its way.
        Wait(90);
        Add([this, orientation] {
            Check(CarShown() == carBefore_,
                  "the game's tap is blocked under the layout (" + orientation + ")");
            TapClose();
            return true;
        });
        Wait(10);
        Add([this, orientation] {
            service::LayoutSample* sample = service::LayoutSample::_this();
            Check(sample && !sample->shown(),
                  "the layout's button closes it (" + orientation + ")");
            // The same tap as before, now with the layout closed. It proves that the first one was
            // aimed well and was stopped by the layout.
            TapGameArrow();
            return true;
        });
        Wait(90);
        Add([this, orientation] {
            Check(CarShown() != carBefore_,
                  "the game takes taps again once the layout closed (" + orientation + ")");
            // The fader over the game and the layout.
            service::LayoutSample::_this()->Show(nullptr);
            // Darkens over the layout, which is shown again first so that the shot has both under
            // the fader.
            TheFader()->StartingTo50(nullptr);
            return true;
        });
        Wait(24);
        Shot(faderShot);
        // The way back starts once the dark state is reached, and the close tap waits for the fade
        // to end.
        Add([] { return TheFader()->isFaderBlack(); });
        Add([] {
            TheFader()->StartingFrom50(nullptr);
            return true;
        });
        Add([] { return !TheFader()->fading(); });
        Add([this] {
            TapClose();
            return true;
        });
        Wait(30);
    };
    layoutOverGame("landscape", "02-layout-landscape", "03-fader-landscape");
    LegalFrames("landscape");
    SettingsLegal("landscape");
    Add([this] {
        engine_.screen().SetSize(720, 1280);
        return true;
    });
    Wait(45);
    layoutOverGame("portrait", "04-layout-portrait", "05-fader-portrait");
    LegalFrames("portrait");
    SettingsLegal("portrait");
    Add([this] {
        // Back to landscape, so the language pictures are all taken at one window size.
        engine_.screen().SetSize(1280, 720);
        return true;
    });
    Wait(45);

    // One label picture per language: the same layout relabelled.
    std::vector<ScriptLanguage> languages(std::begin(kScripts), std::end(kScripts));
    if (allLanguages) {
        languages.clear();
        if (service::ILocales* locales = service::Locales::_this()) {
            // Read now, while the script is being built, and not in a step. Without locales at
            // this moment the list stays empty and no language pictures are queued.
            for (const auto& [id, extra] : locales->_languagesAvailable())
                languages.push_back({id, "all"});
        }
    }
    // Shown once for all languages; the loop changes the labels on the open layout, and the step
    // after it closes it.
    Add([] {
        service::LayoutSample::_this()->Show(nullptr);
        return true;
    });
    for (const ScriptLanguage& lang : languages) {
        Add([this, lang] {
            service::ILocales* locales = service::Locales::_this();
            Check(locales && locales->SetLanguageActive(lang.id) == lang.id,
                  "language " + std::to_string(lang.id) + " is offered");
            if (Registry()) Registry()->SetLanguage(lang.id);
            return true;
        });
        Wait(3);
        // The script's name is left out when all languages are taken, since they share the filler
        // "all": lang-10.png there, lang-latin-10.png in the short run.
        PanelShot(std::string("lang-") + (allLanguages ? "" : std::string(lang.name) + "-") +
                  std::to_string(lang.id));
    }
    // Keeps the layout open for the last picture asked for before it is closed.
    Wait(2);
    Add([this] {
        TapClose();
        return true;
    });
    Wait(5);

    // The rate dialog: landscape in English and Japanese, portrait in Greek
    // and Arabic; stars chosen and the close button.
    RateDialog("rate-landscape-en", 10, 4);
    RateDialog("rate-landscape-ja", 22, 0);
    Add([this] {
        engine_.screen().SetSize(720, 1280);
        return true;
    });
    Wait(45);
    RateDialog("rate-portrait-el", 16, 2);
    RateDialog("rate-portrait-ar", 1, 0);
    // Restores the landscape size and language 10, which the first rate dialog used too.
    Add([this] {
        engine_.screen().SetSize(1280, 720);
        if (service::ILocales* locales = service::Locales::_this()) locales->SetLanguageActive(10);
        return true;
    });
    Wait(5);
}

void PictureRun::OnFrameEnd() {
    // Cut the shots of the last frame (written after it ended).
    for (auto it = crops_.begin(); it != crops_.end();) {
        std::string error;
        std::shared_ptr<eng::Texture> full = eng::Texture::LoadFile(it->first, &error);
        // A file that cannot be read yet stays in the list and is tried again at the end of a
        // later frame.
        if (!full) {
            ++it;
            continue;
        }
        const eng::Rect r = it->second;
        // The start is clamped first, because the size limits below depend on it. In a picture
        // 1280 wide, a cut from x 1200 with a width of 200 is shortened to 80, and at least one
        // pixel is left.
        const int x0 = std::clamp(static_cast<int>(r.x), 0, full->width() - 1);
        const int y0 = std::clamp(static_cast<int>(r.y), 0, full->height() - 1);
        const int w = std::clamp(static_cast<int>(r.w), 1, full->width() - x0);
        const int h = std::clamp(static_cast<int>(r.h), 1, full->height() - y0);
        std::vector<std::uint8_t> rgba(static_cast<size_t>(w) * h * 4);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const eng::Color32 c = full->GetPixel(x0 + x, y0 + y);
                std::uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
                // Alpha is set to full, so the cut is opaque whatever the screenshot holds there.
                p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
            }
        }
        std::string cut = it->first;
        // Replaces the ending up to the end of the name: lang-latin-10.full.png becomes
        // lang-latin-10.png.
        cut.replace(cut.size() - std::string(".full.png").size(), std::string::npos, ".png");
        eng::WritePng(cut, w, h, rgba);
        std::filesystem::remove(it->first);
        // erase returns the next entry, so the loop does not step forward itself after a cut.
        it = crops_.erase(it);
    }
    // The base class still has its own work at the end of the frame, so this call has to stay.
    StepRun::OnFrameEnd();
}

}  // namespace uipictures
