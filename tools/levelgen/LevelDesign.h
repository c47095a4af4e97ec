// One level design: a level made by game::MakeLevel with the measure of how hard it is.
#pragma once

#include <cstdint>

#include "game/level/LevelMaker.h"

namespace levelgen {

struct Design {
    game::LevelModel level;  // pieces by identifier, tray entries by piece
    uint64_t effort = 0;     // game::DifficultyMeasure
};

// The same outline, piece count and seed always give the same design.
Design DesignLevel(game::OutlineId outline, int pieces, uint64_t seed);

}  // namespace levelgen
