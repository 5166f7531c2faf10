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

// A headless run driven by a script of steps, one step's work a frame:
// waits, taps, shots into a folder and checks, which are logged and
// collected. Quits the engine once the script is over.
class StepRun : public eng::EngineSystem {
public:
    // `name` begins the run's log lines.
    StepRun(eng::Engine& engine, std::filesystem::path out, std::string name = "PictureRun");

    void OnFrameEnd() override;
    bool done() const { return done_; }
    // Every check passed (false until the run is done).
    bool passed() const { return done_ && failures_.empty(); }
    const std::vector<std::string>& failures() const { return failures_; }

protected:
    using Step = std::function<bool()>;  // true: go to the next step
    void Add(Step step) { steps_.push_back(std::move(step)); }
    void Wait(int frames);
    // Waits until `ready` holds, at most `frames` frames (then a failed check).
    void WaitFor(std::function<bool()> ready, int frames, const std::string& what);
    void Shot(const std::string& name);
    void Check(bool ok, const std::string& what);
    // A finger down and up at a screen point (pixels, origin bottom-left).
    void TapScreen(eng::Vec2 at);
    // A point of the service layer given in world units, through the service camera.
    void TapService(eng::Vec3 world);
    // A game button of the UI's slots, through the game's camera.
    void TapGameButton(int slot);
    void TapGameArrow();
    int CarShown() const;
    // Writes the taps made so far as an input script of the program
    // (`--input`), to replay the run with the same seed and screen.
    void SaveTaps(const std::string& name);
    // Work still to finish after the last step (pictures to cut).
    virtual bool Pending() const { return false; }

    eng::Engine& engine_;
    std::filesystem::path out_;

private:
    std::string name_;
    std::vector<Step> steps_;
    size_t step_ = 0;
    int wait_ = 0;
    std::vector<std::string> failures_;
    std::vector<std::string> taps_;  // input script lines
    bool done_ = false;
};

}  // namespace uipictures
