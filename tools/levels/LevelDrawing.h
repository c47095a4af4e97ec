// Levels drawn as text, one character per cell: "." where there is nothing.
#pragma once

#include <string>

#include "game/level/LevelModel.h"

namespace levels {

// The board rows, top first: each cell carries the identifier of the piece put
// there by `anchors` (a piece's anchor cell for each piece), or "o" where none is.
std::string DrawBoard(const game::LevelModel& level, const game::Cells& anchors);
// The tray rows from row 0 down, every piece resting at its tray entry.
std::string DrawTray(const game::LevelModel& level);

}  // namespace levels
