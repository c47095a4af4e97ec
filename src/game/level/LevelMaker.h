// Makes a level: a board outline cut into pieces of distinct shapes that fit
// together in exactly one way, with a clean tray. Every decision comes from
// the seed through integer arithmetic only, so the same outline, piece count
// and seed give the same level on every platform and standard library.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/level/LevelModel.h"
#include "game/level/LevelOutlines.h"

namespace game {

// Pieces by identifier, tray entries by piece; 14 rows of 18 columns.
LevelModel MakeLevel(OutlineId outline, int pieces, uint64_t seed);

// The definition text: the tray entries (one per piece, then any further
// entries in `tray`, for the identifiers that follow), 14 board rows, the end.
std::string WriteDefinition(const std::vector<Cells>& pieces,
                            const std::vector<TrayPosition>& tray);

}  // namespace game
