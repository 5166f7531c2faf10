/*
 * Shapes the raw 64-bit output of one seeded generator into integers and floats.
 */
#include "engine/core/Random.h"

namespace eng {

void Random::Seed(std::uint64_t seed) {
    seed_ = seed;
    gen_.seed(seed);
}

std::uint64_t Random::NextU64() {
    return gen_();
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    // The 64-bit difference cannot overflow. Range(3, 7) gives span 4, so r % span is 0 to 3 and
    // the result 3 to 6.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    // Rejection sampling keeps the draw unbiased.
    std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t r;
    do {
        r = gen_();
    } while (r >= limit);
    return static_cast<int>(a + static_cast<std::int64_t>(r % span));
}

float Random::Value() {
    // 24 random bits over [0, 2^24] inclusive of both ends.
    std::uint64_t r = gen_() >> 40;
    // The largest draw, 16777215, divides to exactly 1.
    return static_cast<float>(r) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float a, float b) {
    return a + (b - a) * Value();
}

}  // namespace eng
