#pragma once

#include "StepRun.h"

#include "engine/core/Transform.h"

namespace uipictures {

// The settings screen played from the menu through real taps: the game's
// settings button opens the parental gate, a wrong answer shakes it, the
// right one opens the settings page (landscape and portrait), the music
// switch turns the game's music off, the language list relabels the screen
// (right to left and CJK), and the return button gives the game back, which
// takes taps again. Checks the game's and the audio's state on the way.
class SettingsRun : public StepRun {
public:
    SettingsRun(eng::Engine& engine, std::filesystem::path out);

private:
    void BuildScript();
    void TapService(const eng::Transform& target) { StepRun::TapService(target.position()); }
    void ChooseLanguage(int languageID, const std::string& shot);

    int carBefore_ = -1;
    float rowX_ = 0;
};

}  // namespace uipictures
