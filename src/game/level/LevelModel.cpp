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
    model.width = board.width;
    model.height = board.height;
    const int n = IndexPieces(board);
    model.pieces.resize(n);
    for (int r = 0; r < model.height; ++r) {
        for (int c = 0; c < model.width; ++c) {
            const int p = board.solutionPiece[r][c];
            if (p >= 0) model.pieces[p].push_back({r, c});
        }
    }
    for (int p = 0; p < n; ++p) model.tray.push_back({board.trayCol[p], board.trayRow[p]});
    return model;
}

}  // namespace game
