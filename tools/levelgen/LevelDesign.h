// One level design: a board outline cut into pieces of distinct shapes that
// fit together in exactly one way, with a clean tray.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/level/LevelModel.h"
#include "game/level/LevelOutlines.h"

namespace levelgen {

struct Design {
    game::LevelModel level;  // pieces by identifier, tray entries by piece
    uint64_t effort = 0;     // game::DifficultyMeasure
};

// The same outline, piece count and seed always give the same design.
Design DesignLevel(game::OutlineId outline, int pieces, uint64_t seed);

// The definition text: the tray entries (one per piece, then any further
// entries in `tray`, for the identifiers that follow), 14 board rows, the end.
std::string WriteDefinition(const std::vector<game::Cells>& pieces,
                            const std::vector<game::TrayPosition>& tray);

}  // namespace levelgen
