#pragma once

#include "engine/core/Random.h"

#include <vector>

namespace service {

// The parental gate's question: an addition of two different whole numbers
// whose sum is 5 to 9, and a row of answer buttons with distinct digits, one
// of them the sum, at a random place.
struct ParentGateQuestion {
    static constexpr int kSumMin = 5;
    static constexpr int kSumMax = 9;
    static constexpr int kMaxButtons = 10;  // the distinct digits 0 to 9

    int answer = 0;
    int first = 0;
    int second = 0;
    std::vector<int> numbers;  // one per answer button, in button order

    // A new question for `buttonCount` buttons (clamped to 0..kMaxButtons).
    static ParentGateQuestion Make(eng::Random& random, int buttonCount);
};

}  // namespace service
