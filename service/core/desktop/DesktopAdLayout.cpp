/*
 * Computes the rectangles of banners, full-screen ads and their close button from the arguments
 * alone; nothing is stored, so drawing and hit testing get the same answer for the same input.
 */
#include "service/core/desktop/DesktopAdLayout.h"

#include <algorithm>
#include <cmath>

namespace service {

eng::Rect DesktopAdLayout::Banner(int screenWidth, int screenHeight, EGravity gravity,
                                  float heightShare, float aspect) {
    const float sw = static_cast<float>(std::max(screenWidth, 0));
    const float sh = static_cast<float>(std::max(screenHeight, 0));
    const float h = std::round(sh * std::clamp(heightShare, 0.0f, 1.0f));
    // At 1920x1080 with a share of 0.1 and an aspect of 6.4, h is 108 and w is 691; the centred x
    // of 614.5 then rounds to 615.
    const float w = std::min(sw, std::round(h * std::max(aspect, 0.0f)));
    float x = std::round((sw - w) / 2);
    // y counts up from the bottom edge, so the BOTTOM cases keep this 0.
    float y = 0;
    switch (gravity) {
        case EGravity::TOP:
            y = sh - h;
            break;
        case EGravity::BOTTOM:
            break;
        case EGravity::TOP_LEFT:
            x = 0, y = sh - h;
            break;
        case EGravity::TOP_RIGHT:
            x = sw - w, y = sh - h;
            break;
        case EGravity::BOTTOM_LEFT:
            x = 0;
            break;
        case EGravity::BOTTOM_RIGHT:
            x = sw - w;
            break;
    }
    return {x, y, w, h};
}

eng::Rect DesktopAdLayout::Panel(int screenWidth, int screenHeight) {
    return {0, 0, static_cast<float>(std::max(screenWidth, 0)),
            static_cast<float>(std::max(screenHeight, 0))};
}

eng::Rect DesktopAdLayout::CloseButton(int screenWidth, int screenHeight) {
    const float side = std::round(0.1f * static_cast<float>(std::min(screenWidth, screenHeight)));
    // On 1920x1080 the side is 108 and the margin 27, which puts the button's lower left corner at
    // 1785, 945.
    const float margin = std::round(side * 0.25f);
    return {static_cast<float>(screenWidth) - side - margin,
            static_cast<float>(screenHeight) - side - margin, side, side};
}

}  // namespace service
