// A level as the play scene sees it: the parse of its definition into a board
// model, then its pieces, their solution cells and their tray positions.
#pragma once

#include <string_view>
#include <vector>

#include "game/level/HexLattice.h"

namespace game {

struct TrayPosition {
    int col = 0;
    int row = 0;
    friend bool operator==(const TrayPosition&, const TrayPosition&) = default;
};

struct LevelModel {
    int width = 0;                   // width
    int height = 0;                  // height
    std::vector<Cells> pieces;       // by piece index: the piece's cells in the solution
    std::vector<TrayPosition> tray;  // by piece index
    Cells BoardCells() const;        // every piece's cells, sorted
};

LevelModel ReadLevelModel(std::string_view definition);

}  // namespace game
