#pragma once

namespace service {

// The app's content rating; the service plugin is created with it.
enum class EContentRating : int {
    _CHILDREN = 0,
    _TEEN = 1,
    _ADULT = 2,
};

}  // namespace service
