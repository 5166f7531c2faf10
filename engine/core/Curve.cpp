/*
 * Evaluates a piecewise cubic through sorted keys. SetKeys orders and filters the keys and then
 * calls Bake, which resolves one slope for each side of every key. Evaluate reads those baked
 * slopes, so any change to keys_ has to go through SetKeys.
 */
#include "engine/core/Curve.h"

#include <algorithm>
#include <cmath>

namespace eng {

Curve Curve::Linear(float startValue, float endValue) {
    float slope = endValue - startValue;
    return Curve({{0, startValue, slope, slope}, {1, endValue, slope, slope}});
}

void Curve::SetKeys(std::vector<CurveKey> keys) {
    // Stability keeps keys of equal time in the order given, which is what makes "last" below well
    // defined.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
    // Two keys at one time would make a zero-length segment; keep the last.
    std::vector<CurveKey> unique;
    for (auto& k : keys) {
        if (!std::isfinite(k.time) || !std::isfinite(k.value)) continue;
        if (!unique.empty() && unique.back().time == k.time) {
            unique.back() = k;
        } else {
            unique.push_back(k);
        }
    }
    keys_ = std::move(unique);
    Bake();
}

void Curve::AddKey(float time, float value) {
    auto keys = keys_;
    keys.push_back({time, value, std::nullopt, std::nullopt});
    SetKeys(std::move(keys));
}

void Curve::Bake() {
    size_t n = keys_.size();
    in_.assign(n, 0);
    out_.assign(n, 0);
    for (size_t i = 0; i < n; ++i) {
        // Stays 0 for the first and last key, and where the slopes on both sides differ in sign or
        // one is flat.
        float automatic = 0;
        if (i > 0 && i + 1 < n) {
            const CurveKey& a = keys_[i - 1];
            const CurveKey& k = keys_[i];
            const CurveKey& b = keys_[i + 1];
            float left = (k.value - a.value) / (k.time - a.time);
            float right = (b.value - k.value) / (b.time - k.time);
            if (left * right > 0) {
                automatic = (b.value - a.value) / (b.time - a.time);
                // Limit the slope so the segment cannot leave the keys' range.
                float limit = 3.0f * std::min(std::fabs(left), std::fabs(right));
                // With keys (0, 0), (1, 1) and (2, 11) the side slopes are 1 and 10 and the
                // average is 5.5, which is cut to 3.
                automatic = std::copysign(std::min(std::fabs(automatic), limit), automatic);
            }
        }
        in_[i] = keys_[i].inTangent.value_or(automatic);
        out_[i] = keys_[i].outTangent.value_or(automatic);
    }
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (std::isnan(time) || time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // Finds the first key later than `time`. The checks above leave only times strictly between
    // the end keys, so it has a key before it.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const CurveKey& k) { return t < k.time; });
    size_t i1 = static_cast<size_t>(it - keys_.begin());
    size_t i0 = i1 - 1;
    const CurveKey& a = keys_[i0];
    const CurveKey& b = keys_[i1];
    float dt = b.time - a.time;
    float t = (time - a.time) / dt;
    float t2 = t * t, t3 = t2 * t;
    float h00 = 2 * t3 - 3 * t2 + 1;
    float h10 = t3 - 2 * t2 + t;
    float h01 = -2 * t3 + 3 * t2;
    float h11 = t3 - t2;
    // Slopes are per unit of time while t runs over 0..1, hence the factor dt. Linear(0, 10) at
    // 0.25 gives 1.40625 + 1.5625 - 0.46875 = 2.5.
    return h00 * a.value + h10 * dt * out_[i0] + h01 * b.value + h11 * dt * in_[i1];
}

}  // namespace eng
