#pragma once

#include "engine/core/Math.h"
#include "service/ads/EGravity.h"

namespace service {

// Where the desktop plugin's ads sit, in screen pixels (origin bottom-left).
struct DesktopAdLayout {
    // The banner strip: `heightShare` of the screen height, `aspect` times as
    // wide (at most the screen width), placed by the gravity.
    static eng::Rect Banner(int screenWidth, int screenHeight, EGravity gravity, float heightShare,
                            float aspect);
    // A full-screen advertisement covers the whole screen ...
    static eng::Rect Panel(int screenWidth, int screenHeight);
    // ... with its close button in the top right corner.
    static eng::Rect CloseButton(int screenWidth, int screenHeight);
};

}  // namespace service
