// Cuts a board into connected pieces of 4 to 7 cells.
#pragma once

#include <optional>
#include <vector>

#include "game/level/HexLattice.h"
#include "game/level/SeededRng.h"

namespace game {

// The board cut into `pieces` pieces, or nothing when this try ran into a dead end.
std::optional<std::vector<Cells>> CarvePieces(const Cells& board, int pieces, Rng& rng);

}  // namespace game
