#pragma once

namespace eng {

// Orientation codes as the platform reports them.
enum class ScreenOrientation {
    Undetermined = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

// The screen the game draws on: size in pixels, orientation, sleep policy.
// Headless runs set these directly; the window backend keeps them current.
struct Screen {
    int width = 1280;
    int height = 720;
    int orientation = static_cast<int>(ScreenOrientation::LandscapeLeft);
    bool neverSleep = false;

    void SetSize(int w, int h) {
        if (w <= 0 || h <= 0) return;
        width = w;
        height = h;
        // Phones report landscape or portrait from the aspect of the screen.
        orientation = static_cast<int>(w >= h ? ScreenOrientation::LandscapeLeft
                                              : ScreenOrientation::Portrait);
    }
    bool landscape() const { return orientation == 3 || orientation == 4; }
};

}  // namespace eng
