// The shared random generator: one stream per engine, seedable, with the same
// sequence on every platform (no std:: distributions).
#pragma once

#include <cstdint>

namespace hf {

class Random {
public:
    explicit Random(uint64_t seed = 0x9E3779B97F4A7C15ull) { Seed(seed); }
    void Seed(uint64_t seed);
    // Uniform float in [a, b], both ends included.
    float Range(float a, float b);
    // Uniform int in [a, b), b excluded; a when b <= a.
    int Range(int a, int b);
    uint32_t NextU32();

private:
    uint64_t state_ = 0, inc_ = 0;
};

}  // namespace hf
