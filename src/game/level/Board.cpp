/*
 * Tracks which piece covers each cell of a level's board. The constructor copies the cells and
 * solution shapes out of the model; after that only coveredBy_ changes, through Place and Remove.
 * A move is tried by passing the cells from Moved to Fits, and placed only if they fit.
 */
#include "game/level/Board.h"

#include <algorithm>

namespace game {

Board::Board(const BoardModel& level) : columns_(level.width), rows_(level.height) {
    // The array starts as zeros, which would mean covered by piece 0.
    for (auto& row : coveredBy_) std::fill(std::begin(row), std::end(row), kFree);
    for (int row = 0; row < rows_; ++row) {
        for (int col = 0; col < columns_; ++col) {
            isCell_[row][col] = level.cellCodes[row][col] != BoardModel::kNoCell;
            // Needs IndexPieces to have run on the model. Scanning by row, then column, is what
            // puts each piece's anchor first in its list.
            const int k = level.solutionPiece[row][col];
            if (k < 0) continue;
            if (k >= PieceCount()) pieces_.resize(static_cast<size_t>(k) + 1);
            pieces_[static_cast<size_t>(k)].push_back({row, col});
        }
    }
}

// Guards the array bounds; InBoard is the narrower test against this level's own size.
bool Board::InGrid(Cell c) {
    return c.row >= 0 && c.row < BoardModel::kGrid && c.col >= 0 && c.col < BoardModel::kGrid;
}

bool Board::InBoard(Cell c) const {
    return c.col >= 0 && c.col < columns_ && c.row >= 0 && c.row < rows_;
}

bool Board::IsBoardCell(Cell c) const { return InBoard(c) && isCell_[c.row][c.col]; }

int Board::CoveredBy(Cell c) const { return InGrid(c) ? coveredBy_[c.row][c.col] : kFree; }

Cells Board::Moved(int piece, Cell anchor) const {
    const Cells& solution = SolutionOf(piece);
    Cells moved;
    // Shifts by the offset from the first cell: {2,3}, {2,4}, {3,3} on anchor {5,1} become {5,1},
    // {5,2}, {6,1}. The result may lie off the board.
    for (Cell c : solution)
        moved.push_back(
            {c.row - solution[0].row + anchor.row, c.col - solution[0].col + anchor.col});
    return moved;
}

bool Board::Fits(int piece, const Cells& cells) const {
    return std::all_of(cells.begin(), cells.end(), [&](Cell c) {
        return IsBoardCell(c) &&
               (coveredBy_[c.row][c.col] == kFree || coveredBy_[c.row][c.col] == piece);
    });
}

void Board::Place(int piece, const Cells& cells) {
    for (Cell c : cells)
        if (InGrid(c)) coveredBy_[c.row][c.col] = piece;
}

void Board::Remove(int piece) {
    for (int row = 0; row < rows_; ++row)
        for (int col = 0; col < columns_; ++col)
            if (coveredBy_[row][col] == piece) coveredBy_[row][col] = kFree;
}

std::optional<Cell> Board::FirstFreeCell() const {
    for (int row = 0; row < rows_; ++row)
        for (int col = 0; col < columns_; ++col)
            if (isCell_[row][col] && coveredBy_[row][col] == kFree) return Cell{row, col};
    return std::nullopt;
}

Cells Board::FreeCells() const {
    Cells free;
    for (int row = 0; row < rows_; ++row)
        for (int col = 0; col < columns_; ++col)
            if (isCell_[row][col] && coveredBy_[row][col] == kFree) free.push_back({row, col});
    return free;
}

}  // namespace game
