// Making each of the game's sounds from its parts: the browser makes one a
// frame after the first, so the longest one is a frame's worth of work.
#include <benchmark/benchmark.h>

#include "game/sound/GameSounds.h"
#include "platform/audio/Audio.h"

namespace {

void BM_MakeSound(benchmark::State& state, const char* name) {
    game::sounds::RegisterGameSounds();
    const auto& make = hf::SoundRegistry::Global().Makers().at(name);
    for (auto _ : state) benchmark::DoNotOptimize(make());
}

BENCHMARK_CAPTURE(BM_MakeSound, flourish, game::sounds::kFlourish)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MakeSound, return, game::sounds::kReturn)->Unit(benchmark::kMillisecond);

}  // namespace
