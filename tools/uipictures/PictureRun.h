#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace eng {
class Engine;
}

namespace uipictures {

// Drives the game with the service UI frame by frame and photographs it:
// the game fading in through the service fader, the sample layout and the
// fader over the game in landscape and portrait, and one label picture per
// language; the rate dialog in both orientations and a few languages. Checks on the way that the
// game's taps are blocked while the layout is up and reach the game again once its button closed
// it.
class PictureRun : public eng::EngineSystem {
public:
    PictureRun(eng::Engine& engine, std::filesystem::path out, bool allLanguages);

    void OnFrameEnd() override;
    bool done() const { return done_; }
    // Every check passed (false until the run is done).
    bool passed() const { return done_ && failures_.empty(); }
    const std::vector<std::string>& failures() const { return failures_; }

private:
    using Step = std::function<bool()>;  // true: go to the next step
    void Add(Step step) { steps_.push_back(std::move(step)); }
    void Wait(int frames);
    void Shot(const std::string& name);
    // A shot cut to the sample panel (the label pictures).
    void PanelShot(const std::string& name);
    void Check(bool ok, const std::string& what);
    void BuildScript(bool allLanguages);
    void TapGameArrow();
    void TapClose();
    // The legal list, each text at its top and the terms at their end.
    void LegalFrames(const std::string& orientation);
    // The settings screen past its gate, its legal tab and a text open there.
    void SettingsLegal(const std::string& orientation);
    // Taps a point of the service layer given in world units.
    void TapService(eng::Vec3 world);
    // The rate dialog over the game in one orientation and language: shown,
    // a star chosen (or the close button when `star` is 0), the answer checked.
    void RateDialog(const std::string& name, int language, int star);
    int CarShown() const;

    eng::Engine& engine_;
    std::filesystem::path out_;
    std::vector<Step> steps_;
    size_t step_ = 0;
    int wait_ = 0;
    int carBefore_ = -1;
    std::vector<int> rateAnswers_;
    std::vector<std::string> failures_;
    std::vector<std::pair<std::string, eng::Rect>> crops_;  // pending cuts
    bool done_ = false;
};

}  // namespace uipictures
