// A small random number generator whose sequence is the same on every
// platform and standard library (xoshiro256** seeded by SplitMix64), so that a
// seed always gives the same levels.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace game {

class Rng {
public:
    explicit Rng(uint64_t seed) {
        for (uint64_t& word : state_) word = SplitMix(seed);
    }

    uint64_t Next() {
        const uint64_t result = Rotl(state_[1] * 5, 7) * 9;
        const uint64_t t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = Rotl(state_[3], 45);
        return result;
    }

    // Uniform in [0, n); n must be positive.
    uint64_t Below(uint64_t n) {
        const uint64_t limit = UINT64_MAX - UINT64_MAX % n;
        uint64_t x = Next();
        while (x >= limit) x = Next();
        return x % n;
    }

    template <class T>
    void Shuffle(std::vector<T>& items) {
        for (size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[Below(i)]);
    }

    // A seed for an independent stream, fixed by this seed and the parts.
    static uint64_t Derive(uint64_t seed, std::initializer_list<uint64_t> parts) {
        for (uint64_t part : parts) seed = SplitMix(seed) ^ (part * 0x9E3779B97F4A7C15ull);
        return SplitMix(seed);
    }

private:
    static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    static uint64_t SplitMix(uint64_t& x) {
        uint64_t z = (x += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    uint64_t state_[4];
};

}  // namespace game
