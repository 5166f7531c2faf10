/*
 * Runs a queue of steps, calling the current one at the end of each frame until it returns true.
 * Waits, shots and the saving of taps are queued as steps, while Check and the tap methods act at
 * once and belong inside a step. The waiting steps share one counter, which is cleared whenever
 * the script moves on.
 */
#include "StepRun.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/picking/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "game/cars/C_CarController.h"
#include "game/core/C_Button.h"
#include "game/core/C_Touch.h"
#include "game/core/C_UI.h"
#include "service/ui/Layouts.h"

#include <cmath>
#include <fstream>

namespace uipictures {

StepRun::StepRun(eng::Engine& engine, std::filesystem::path out, std::string name)
    : engine_(engine), out_(std::move(out)), name_(std::move(name)) {}

// A failure is only recorded: the script goes on, and passed() turns out false at the end.
void StepRun::Check(bool ok, const std::string& what) {
    eng::Log::Info(name_ + ": " + (ok ? "ok: " : "FAILED: ") + what);
    if (!ok) failures_.push_back(what);
}

// The first call loads the counter and already counts as a frame, so Wait(20) ends on its 20th
// call. `frames` must be at least 1, because the count ends only on exactly zero.
void StepRun::Wait(int frames) {
    Add([this, frames] {
        if (wait_ == 0) wait_ = frames;
        return --wait_ == 0;
    });
}

// `ready` is tested before the count drops, so with 600 frames it gets 600 tries. Running out
// moves the script on as well, so later steps run even after a failed wait.
void StepRun::WaitFor(std::function<bool()> ready, int frames, const std::string& what) {
    Add([this, ready = std::move(ready), frames, what] {
        if (wait_ == 0) wait_ = frames;
        if (ready()) return true;
        if (--wait_ > 0) return false;
        Check(false, what);
        return true;
    });
}

void StepRun::Shot(const std::string& name) {
    Add([this, name] {
        engine_.RequestScreenshot((out_ / (name + ".png")).string());
        return true;
    });
}

void StepRun::TapScreen(eng::Vec2 at) {
    // Queued now, seen by the next frame.
    const std::int64_t frame = engine_.clock().FrameCount() + 1;
    // The script line holds whole pixels, while the live touch keeps its fractions.
    const std::string xy = " " + std::to_string(static_cast<int>(std::lround(at.x))) + " " +
                           std::to_string(static_cast<int>(std::lround(at.y)));
    taps_.push_back(std::to_string(frame) + " 0 began" + xy);
    taps_.push_back(std::to_string(frame + 1) + " 0 ended" + xy);
    engine_.input().QueueTouch({0, eng::TouchPhase::Began, at});
    engine_.input().QueueTouch({0, eng::TouchPhase::Ended, at});
}

void StepRun::SaveTaps(const std::string& name) {
    Add([this, name] {
        std::ofstream file(out_ / name);
        file << "# FRAME FINGER PHASE X Y\n";
        for (const std::string& line : taps_)
            file << line << "\n";
        return true;
    });
}

// Without a layout or camera no tap is made and no check fails here; a following wait has to
// notice it.
void StepRun::TapService(eng::Vec3 world) {
    service::ILayout* layouts = service::Layouts::_this();
    if (!layouts || !layouts->_camera()) return;
    TapScreen(layouts->_camera()->WorldToScreenPoint(world).xy());
}

int StepRun::CarShown() const {
    return game::C_CarController::mc_this ? game::C_CarController::mc_this->m_idCar : -1;
}

void StepRun::TapGameArrow() {
    TapGameButton(game::C_UI::kSlotArrowRight);
}

void StepRun::TapGameButton(int slot) {
    game::C_UI* ui = game::C_UI::mc_this;
    game::C_Button* button = ui ? ui->f_GetButton(slot) : nullptr;
    eng::Camera* camera = engine_.graphics().MainCamera();
    const auto* touch = button ? button->gameObject().GetComponent<game::C_Touch>() : nullptr;
    if (!touch || !touch->mc_collider || !camera) {
        Check(false, "the game's button " + std::to_string(slot) + " is there to tap");
        return;
    }
    const eng::BoxCollider* box = touch->mc_collider;
    // The box centre is local to its transform, so it goes to world space first and then to the
    // screen.
    TapScreen(camera->WorldToScreenPoint(box->transform().TransformPoint(box->center)).xy());
}

void StepRun::OnFrameEnd() {
    if (done_) return;
    if (step_ < steps_.size() && steps_[step_]()) {
        ++step_;
        // Without this, a wait that ended early would leave its remainder to the next one.
        wait_ = 0;
    }
    // Tested in the same frame as the last step, so the quit follows at once unless work is
    // pending.
    if (step_ >= steps_.size() && !Pending()) {
        done_ = true;
        engine_.RequestQuit();
    }
}

}  // namespace uipictures
