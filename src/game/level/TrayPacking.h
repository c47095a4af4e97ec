// Finds tray entries that keep the tray clean: every piece inside the tray
// and no piece on or next to another.
#pragma once

#include <optional>
#include <vector>

#include "game/level/LevelModel.h"
#include "game/level/SeededRng.h"

namespace game {

std::optional<std::vector<TrayPosition>> PackTray(const std::vector<Cells>& pieces, Rng& rng);

// A tray entry position for no piece: a free entry position off every piece's tray cells.
TrayPosition SpareTrayPosition(const std::vector<Cells>& pieces,
                               const std::vector<TrayPosition>& tray, Rng& rng);

}  // namespace game
