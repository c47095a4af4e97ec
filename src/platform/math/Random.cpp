#include "platform/math/Random.h"

#include <algorithm>

namespace hf {

// PCG32 (XSH RR), with a fixed stream: the same seed gives the same sequence everywhere.
void Random::Seed(uint64_t seed) {
    state_ = 0;
    inc_ = (0xDA3E39CB94B95BDBull << 1u) | 1u;
    NextU32();
    state_ += seed;
    NextU32();
}

uint32_t Random::NextU32() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ull + inc_;
    auto xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    return (xorShifted >> rot) | (xorShifted << ((32u - rot) & 31u));
}

float Random::Range(float a, float b) {
    double t = NextU32() / 4294967295.0;
    auto value = static_cast<float>(a + (static_cast<double>(b) - a) * t);
    return std::clamp(value, std::min(a, b), std::max(a, b));
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    auto bound = static_cast<uint32_t>(static_cast<int64_t>(b) - a);
    // Rejects the few lowest values that would make the remainder uneven.
    uint32_t threshold = (0u - bound) % bound;
    uint32_t r = NextU32();
    while (r < threshold) r = NextU32();
    return static_cast<int>(a + static_cast<int64_t>(r % bound));
}

}  // namespace hf
