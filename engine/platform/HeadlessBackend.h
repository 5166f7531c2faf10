#pragma once

#include "engine/platform/Application.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenshotQueue.h"

namespace eng {

// Runs without a display: a simulated clock stepped by the fixed frame time,
// drawing into an offscreen software target of the screen's size, so that
// --screenshot saves exactly what a window would show.
class HeadlessBackend : public Backend {
public:
    HeadlessBackend(Engine& engine, const AppOptions& options);
    bool PumpEvents(Engine& engine) override;
    double NextFrameSeconds() override { return dt_; }
    void EndFrame(Engine& engine) override;
    bool windowed() const override { return false; }
    RenderSystem& renderer() { return render_; }

private:
    double dt_;
    OffscreenTarget target_;
    RenderSystem render_;
    ScreenshotQueue screenshots_;
};

}  // namespace eng
