// Counts the ways to cover a level's board with all of its pieces, each moved
// but never turned, by a plain depth-first search: the board cell that comes
// first (lowest row, then leftmost) among the free ones is covered in turn by
// every unused piece whose anchor fits there.
#pragma once

#include <cstdint>
#include <limits>

#include "game/level/LevelModel.h"

namespace game {

struct SolveResult {
    uint64_t solutions = 0;  // stops growing at the limit
    uint64_t nodes = 0;      // pieces put down during the search
    Cells firstSolution;     // by piece index: where its anchor lies; empty if no solution
};

SolveResult CountSolutions(const LevelModel& level,
                           uint64_t limit = std::numeric_limits<uint64_t>::max());

// How hard a level is: the nodes of the complete search of CountSolutions.
// Every way to go wrong that the board's shape allows adds to it.
uint64_t DifficultyMeasure(const LevelModel& level);

}  // namespace game
