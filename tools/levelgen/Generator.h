// The whole built-in level set from one seed: the worked examples and a design
// for every other address. The same seed gives the same set on every run,
// whatever the number of threads.
#pragma once

#include <cstdint>
#include <vector>

#include "game/level/LevelCheck.h"

namespace levelgen {

constexpr uint64_t kDefaultSeed = 1;

// All 280 levels, by address.
std::vector<game::LevelEntry> GenerateLevels(uint64_t seed, int threads);

}  // namespace levelgen
