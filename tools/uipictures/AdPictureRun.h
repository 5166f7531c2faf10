#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"

#include <filesystem>
#include <functional>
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
class AdPictureRun : public eng::EngineSystem {
public:
    AdPictureRun(eng::Engine& engine, std::filesystem::path out);
    ~AdPictureRun() override;

    void OnFrameEnd() override;
    bool done() const { return done_; }
    bool passed() const { return done_ && failures_.empty(); }
    const std::vector<std::string>& failures() const { return failures_; }

private:
    struct Creatives;
    using Step = std::function<bool()>;  // true: go to the next step
    void Add(Step step) { steps_.push_back(std::move(step)); }
    void Wait(int frames);
    void Shot(const std::string& name);
    void Check(bool ok, const std::string& what);
    void Tap(const eng::BoxCollider2D* box);
    void Orientation(const std::string& name);
    void BuildScript();

    eng::Engine& engine_;
    std::filesystem::path out_;
    std::unique_ptr<Creatives> ads_;
    std::vector<Step> steps_;
    size_t step_ = 0;
    int wait_ = 0;
    std::vector<std::string> failures_;
    bool done_ = false;
};

}  // namespace uipictures
