#pragma once

#include "service/core/desktop/DesktopAdNetwork.h"
#include "support/TestEngine.h"

namespace testing_support {

// A frame length exact in binary, so the plugin's times add up exactly.
constexpr double kDesktopFrame = 0.0625;

// Frames of game time. Before each, the plugin thread has handed over every
// answer given so far, so they come up in that frame.
inline void DesktopFrames(TestEngine& engine, service::DesktopAdNetwork& network, int n) {
    for (int i = 0; i < n; ++i) {
        network.WaitIdle();
        engine.Step(kDesktopFrame);
    }
    network.WaitIdle();
}

}  // namespace testing_support
