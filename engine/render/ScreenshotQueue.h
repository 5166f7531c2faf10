#pragma once

#include "engine/platform/CommandLine.h"

#include <cstdint>
#include <vector>

namespace eng {

class RenderSystem;

// The --screenshot requests of a run, taken after their frame is drawn. A
// request for a frame the run never reached is logged when the run ends.
class ScreenshotQueue {
public:
    explicit ScreenshotQueue(std::vector<ScreenshotRequest> requests)
        : requests_(std::move(requests)) {}
    ~ScreenshotQueue();
    ScreenshotQueue(const ScreenshotQueue&) = delete;
    ScreenshotQueue& operator=(const ScreenshotQueue&) = delete;

    void Take(std::int64_t frame, const RenderSystem& renderer);
    // A request waits for this frame.
    bool Wants(std::int64_t frame) const;

private:
    std::vector<ScreenshotRequest> requests_;
    std::int64_t lastFrame_ = -1;
};

}  // namespace eng
