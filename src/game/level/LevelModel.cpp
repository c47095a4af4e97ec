#include "game/level/LevelModel.h"

#include <algorithm>

#include "game/level/BoardModel.h"

namespace game {

Cells LevelModel::BoardCells() const {
    Cells cells;
    for (const Cells& piece : pieces) cells.insert(cells.end(), piece.begin(), piece.end());
    std::sort(cells.begin(), cells.end());
    return cells;
}

LevelModel ReadLevelModel(std::string_view definition) {
    BoardModel board;
    ParseDefinition(board, definition);
    LevelModel model;
    model.width = board.LocFrameMaxX;
    model.height = board.LocFrameMaxY;
    const int n = IndexPieces(board);
    model.pieces.resize(n);
    for (int r = 0; r < model.height; ++r) {
        for (int c = 0; c < model.width; ++c) {
            const int p = board.MastCubeId[r][c];
            if (p >= 0) model.pieces[p].push_back({r, c});
        }
    }
    for (int p = 0; p < n; ++p)
        model.tray.push_back({board.LocTabExtPosX[p], board.LocTabExtPosY[p]});
    return model;
}

}  // namespace game
