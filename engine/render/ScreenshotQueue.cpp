/*
 * Holds screenshot requests until their frame number comes up, saves them through the
 * RenderSystem, and logs the ones still waiting on destruction.
 */
#include "engine/render/ScreenshotQueue.h"

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"

#include <algorithm>

namespace eng {

ScreenshotQueue::~ScreenshotQueue() {
    for (const ScreenshotRequest& r : requests_) {
        Log::Error("Screenshot: frame " + std::to_string(r.frame) + " for " + r.path +
                   " was never drawn (the run ended after frame " + std::to_string(lastFrame_) +
                   ")");
    }
}

bool ScreenshotQueue::Wants(std::int64_t frame) const {
    return std::any_of(requests_.begin(), requests_.end(),
                       [&](const ScreenshotRequest& r) { return r.frame == frame; });
}

// Saves and removes every request for exactly this frame, so several paths may share one frame. A
// frame that is skipped leaves its requests for the destructor to report.
void ScreenshotQueue::Take(std::int64_t frame, const RenderSystem& renderer) {
    lastFrame_ = frame;
    std::erase_if(requests_, [&](const ScreenshotRequest& r) {
        if (r.frame != frame) return false;
        renderer.SaveScreenshot(r.path);
        return true;
    });
}

}  // namespace eng
