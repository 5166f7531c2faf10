#pragma once

#include "service/ads/EContentRating.h"

namespace service {

// Whether a tap on one of our own ads asks the parental gate before the ad's
// page opens (an ads setting). By default it follows the content rating: a
// children's app always asks.
enum class EAdClickGate : int {
    _BY_RATING = 0,  // on for _CHILDREN, off otherwise
    _ON = 1,
    _OFF = 2,
};

// Pure: whether an ad click asks the gate under this setting and rating.
// An unknown setting value asks: leaving the app unasked is the one thing a
// child's tap must not do.
inline bool AdClickAsksGate(EAdClickGate gate, EContentRating rating) {
    switch (gate) {
        case EAdClickGate::_OFF:
            return false;
        case EAdClickGate::_BY_RATING:
            return rating == EContentRating::_CHILDREN;
        default:
            return true;
    }
}

}  // namespace service
