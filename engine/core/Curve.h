#pragma once

#include <optional>
#include <vector>

namespace eng {

struct CurveKey {
    float time = 0;
    float value = 0;
    // Slopes on either side of the key; unset means automatic (smooth).
    std::optional<float> inTangent;
    std::optional<float> outTangent;
};

// A value over time, interpolated with cubic Hermite segments through its keys.
// Automatic tangents are flat at the ends and at local extremes and follow the
// neighbours elsewhere, so the curve never overshoots a key. Outside the keys
// the curve holds the first or last value.
class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<CurveKey> keys) { SetKeys(std::move(keys)); }
    static Curve Linear(float startValue, float endValue);  // straight line over [0, 1]

    void SetKeys(std::vector<CurveKey> keys);
    void AddKey(float time, float value);
    const std::vector<CurveKey>& Keys() const { return keys_; }
    bool Empty() const { return keys_.empty(); }

    float Evaluate(float time) const;

private:
    void Bake();
    std::vector<CurveKey> keys_;
    std::vector<float> in_, out_;  // resolved tangents per key
};

}  // namespace eng
