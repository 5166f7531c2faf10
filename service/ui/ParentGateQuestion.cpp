#include "service/ui/ParentGateQuestion.h"

#include <algorithm>

namespace service {

ParentGateQuestion ParentGateQuestion::Make(eng::Random& random, int buttonCount) {
    ParentGateQuestion q;
    q.answer = random.Range(kSumMin, kSumMax + 1);
    // Equal addends (3 + 3) would give the answer away; draw again.
    do {
        q.first = random.Range(0, q.answer);
    } while (q.first == q.answer - q.first);
    q.second = q.answer - q.first;

    const int n = std::clamp(buttonCount, 0, kMaxButtons);
    q.numbers.assign(static_cast<size_t>(n), 0);
    if (n == 0) return q;
    // Slots holding 0 are filled from the other digits, so the sum's slot is
    // marked by the sum itself (never 0) and kept.
    q.numbers[static_cast<size_t>(random.Range(0, n))] = q.answer;
    std::vector<int> candidates;
    for (int d = 0; d <= 9; ++d)
        if (d != q.answer) candidates.push_back(d);
    for (int& slot : q.numbers) {
        if (slot != 0) continue;
        const int k = random.Range(0, static_cast<int>(candidates.size()));
        slot = candidates[static_cast<size_t>(k)];
        candidates.erase(candidates.begin() + k);
    }
    return q;
}

}  // namespace service
