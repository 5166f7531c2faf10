#pragma once

#include "StepRun.h"

#include <filesystem>
#include <string>
#include <vector>

namespace uipictures {

// Drives the game with the service UI frame by frame and photographs it:
// the game fading in through the service fader, the sample layout and the
// fader over the game in landscape and portrait, and one label picture per
// language; the rate dialog in both orientations and a few languages.
// Checks on the way that the game's taps are blocked while the layout is up
// and reach the game again once its button closed it.
class PictureRun : public StepRun {
public:
    PictureRun(eng::Engine& engine, std::filesystem::path out, bool allLanguages);

    void OnFrameEnd() override;

protected:
    bool Pending() const override { return !crops_.empty(); }

private:
    // A shot cut to the sample panel (the label pictures).
    void PanelShot(const std::string& name);
    void BuildScript(bool allLanguages);
    void TapClose();
    // The legal list, each text at its top and the terms at their end.
    void LegalFrames(const std::string& orientation);
    // The settings screen past its gate, its legal tab and a text open there.
    void SettingsLegal(const std::string& orientation);
    // The rate dialog over the game in one orientation and language: shown,
    // a star chosen (or the close button when `star` is 0), the answer checked.
    void RateDialog(const std::string& name, int language, int star);

    int carBefore_ = -1;
    std::vector<int> rateAnswers_;
    std::vector<std::pair<std::string, eng::Rect>> crops_;  // pending cuts
};

}  // namespace uipictures
