// Finds tray entries that keep the tray clean: every piece inside the tray
// and no piece on or next to another.
#pragma once

#include <optional>
#include <vector>

#include "Rng.h"
#include "game/level/LevelModel.h"

namespace levelgen {

std::optional<std::vector<game::TrayPosition>> PackTray(const std::vector<game::Cells>& pieces,
                                                        Rng& rng);

// A tray entry position for no piece: a free entry position off every piece's tray cells.
game::TrayPosition SpareTrayPosition(const std::vector<game::Cells>& pieces,
                                     const std::vector<game::TrayPosition>& tray, Rng& rng);

}  // namespace levelgen
