// Cuts a board into connected pieces of 4 to 7 cells.
#pragma once

#include <optional>
#include <vector>

#include "Rng.h"
#include "game/level/HexLattice.h"

namespace levelgen {

// The board cut into `pieces` pieces, or nothing when this try ran into a dead end.
std::optional<std::vector<game::Cells>> CarvePieces(const game::Cells& board, int pieces, Rng& rng);

}  // namespace levelgen
