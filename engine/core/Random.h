#pragma once

#include <cstdint>
#include <random>

namespace eng {

// Seedable uniform random numbers. The same seed gives the same sequence on
// every platform (the distributions are computed here, not by the library).
class Random {
public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);
    std::uint64_t SeedValue() const { return seed_; }

    // Integer in [a, b); answers a when b <= a.
    int Range(int a, int b);
    // Float in [a, b].
    float Range(float a, float b);
    // Float in [0, 1].
    float Value();
    std::uint64_t NextU64();

private:
    std::uint64_t seed_ = 1;
    std::mt19937_64 gen_;
};

}  // namespace eng
