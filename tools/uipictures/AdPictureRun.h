#pragma once

#include "StepRun.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class BoxCollider2D;
class Engine;
}  // namespace eng

namespace uipictures {

// Drives the own-network ad layouts over the running game with generated
// creatives and photographs them in landscape and portrait: the standard and
// image-only banner, the interstitial counting down and ready to close, the
// rewarded ad, and the parental gate a tap on the banner brings up. Checks
// on the way what the ad units hear and that no page opens unasked.
class AdPictureRun : public StepRun {
public:
    AdPictureRun(eng::Engine& engine, std::filesystem::path out);
    ~AdPictureRun() override;

private:
    struct Creatives;
    void Tap(const eng::BoxCollider2D* box);
    void Orientation(const std::string& name);
    void BuildScript();

    std::unique_ptr<Creatives> ads_;
};

}  // namespace uipictures
