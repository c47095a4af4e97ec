// A level's board in play, with no scene: which positions are board cells,
// which piece covers each, and each piece as the cells it covers in the
// solution. A piece fits wherever each of its cells lands on a board cell that
// no other piece covers; the board is full when no board cell is free.
#pragma once

#include <optional>
#include <vector>

#include "game/level/BoardModel.h"
#include "game/level/HexLattice.h"

namespace game {

class Board {
public:
    static constexpr int kFree = -1;

    Board() = default;
    // The board cells and the pieces of a parsed and indexed level; every cell free.
    explicit Board(const BoardModel& level);

    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    int PieceCount() const { return static_cast<int>(pieces_.size()); }
    bool IsBoardCell(Cell c) const;
    // The piece covering c, or kFree (also for a position outside the grid).
    int CoveredBy(Cell c) const;
    // Piece k's cells in the solution, in row order and within a row in column
    // order: the first is its anchor, its lowest-row cell leftmost in that row.
    const Cells& SolutionOf(int piece) const { return pieces_[static_cast<size_t>(piece)]; }
    // Piece k's cells moved so that its anchor lies on `anchor`.
    Cells Moved(int piece, Cell anchor) const;

    // Every cell inside the board's columns and rows, a board cell, and free or already this
    // piece's.
    bool Fits(int piece, const Cells& cells) const;
    // Marks the cells that lie in the grid; callers place only what fits, or what fitted before.
    void Place(int piece, const Cells& cells);
    void Remove(int piece);
    bool IsFull() const { return !FirstFreeCell(); }
    // The first free board cell in row order, then column order.
    std::optional<Cell> FirstFreeCell() const;
    Cells FreeCells() const;

private:
    static bool InGrid(Cell c);
    bool InBoard(Cell c) const;

    int columns_ = 0, rows_ = 0;
    bool isCell_[BoardModel::kGrid][BoardModel::kGrid]{};
    int coveredBy_[BoardModel::kGrid][BoardModel::kGrid]{};
    std::vector<Cells> pieces_;
};

}  // namespace game
