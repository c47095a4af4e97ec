// The level solver counting every solution of every built-in level.
#include <benchmark/benchmark.h>

#include "game/level/LevelCheck.h"
#include "game/level/LevelSolver.h"

namespace {

std::vector<game::LevelModel> BuiltInModels() {
    std::vector<game::LevelModel> models;
    for (const game::LevelEntry& level : game::BuiltInLevels()) {
        models.push_back(game::ReadLevelModel(level.definition));
    }
    return models;
}

void BM_CountAllSolutionsOfAllLevels(benchmark::State& state) {
    const std::vector<game::LevelModel> models = BuiltInModels();
    uint64_t nodes = 0;
    for (auto _ : state) {
        uint64_t solutions = 0;
        nodes = 0;
        for (const game::LevelModel& model : models) {
            const game::SolveResult result = game::CountSolutions(model);
            solutions += result.solutions;
            nodes += result.nodes;
        }
        benchmark::DoNotOptimize(solutions);
    }
    state.counters["levels"] = static_cast<double>(models.size());
    state.counters["nodes"] = static_cast<double>(nodes);
}
BENCHMARK(BM_CountAllSolutionsOfAllLevels)->Unit(benchmark::kMillisecond);

}  // namespace
