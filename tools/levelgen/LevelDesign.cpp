/*
 * Makes one level and pairs it with its difficulty measure.
 */
#include "LevelDesign.h"

#include "game/level/LevelSolver.h"

namespace levelgen {

Design DesignLevel(game::OutlineId outline, int pieces, uint64_t seed) {
    game::LevelModel level = game::MakeLevel(outline, pieces, seed);
    // Measured first, because the return moves `level` away.
    const uint64_t effort = game::DifficultyMeasure(level);
    return {std::move(level), effort};
}

}  // namespace levelgen
