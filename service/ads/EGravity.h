#pragma once

namespace service {

// Where a banner sits on the screen. The values go to the service plugin.
enum class EGravity : int {
    TOP = 0,
    BOTTOM = 1,
    TOP_LEFT = 2,
    TOP_RIGHT = 3,
    BOTTOM_LEFT = 4,
    BOTTOM_RIGHT = 5,
};

}  // namespace service
