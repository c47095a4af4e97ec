/*
 * Finds coverings of a board by backtracking over placements worked out beforehand. The
 * constructor turns each piece into its shape and lists, for each anchor cell, the board cells it
 * would cover; Step then only tests and flips cover marks. Cells are known by their index in the
 * sorted board, and that order is what lets the search settle one cell at a time. CellIndex maps
 * positions to those indexes.
 */
#include "game/level/LevelSolver.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kNoPlacement = -1;
constexpr int kNoCell = -1;

// Board cell numbers by position, over the board's bounding box.
class CellIndex {
public:
    explicit CellIndex(const Cells& board) {
        for (Cell c : board) {
            top_ = std::min(top_, c.row);
            left_ = std::min(left_, c.col);
            rows_ = std::max(rows_, c.row + 1);
            cols_ = std::max(cols_, c.col + 1);
        }
        // Until here rows_ and cols_ hold the end row and column; now they become sizes. Rows 3 to
        // 10 give 11 - 3 = 8.
        rows_ -= top_;
        cols_ -= left_;
        index_.assign(static_cast<size_t>(std::max(rows_, 0)) * std::max(cols_, 0), kNoCell);
        for (size_t i = 0; i < board.size(); ++i) index_[Slot(board[i])] = static_cast<int>(i);
    }
    int Find(Cell c) const {
        // The range test must come before Slot: a column left of the box would otherwise land on a
        // cell of the row before.
        const int r = c.row - top_, k = c.col - left_;
        return r >= 0 && r < rows_ && k >= 0 && k < cols_ ? index_[Slot(c)] : kNoCell;
    }

private:
    size_t Slot(Cell c) const {
        return static_cast<size_t>(c.row - top_) * cols_ + (c.col - left_);
    }

    int top_ = std::numeric_limits<int>::max(), left_ = std::numeric_limits<int>::max();
    int rows_ = std::numeric_limits<int>::min(), cols_ = std::numeric_limits<int>::min();
    std::vector<int> index_;
};

class Search {
public:
    Search(const LevelModel& level, uint64_t limit);
    SolveResult Run();

private:
    void BuildPlacements(const Cells& board);
    void Step(size_t from);
    bool Fits(int start, size_t size) const;
    void Mark(int start, size_t size, bool covered);

    uint64_t limit_;
    size_t cellCount_ = 0;
    size_t pieceCount_ = 0;
    std::vector<Cells> shapes_;
    std::vector<int> placementStart_;  // [piece * cellCount_ + anchor] into placementCells_
    // Runs of cell indexes back to back; a run is as long as the piece's shape, so no length is
    // stored.
    std::vector<int> placementCells_;
    std::vector<char> covered_;
    std::vector<bool> used_;
    std::vector<size_t> anchors_;
    Cells board_;
    SolveResult result_;
};

Search::Search(const LevelModel& level, uint64_t limit)
    : limit_(limit), pieceCount_(level.pieces.size()), board_(level.BoardCells()) {
    cellCount_ = board_.size();
    for (const Cells& piece : level.pieces) shapes_.push_back(ShapeOf(piece));
    covered_.assign(cellCount_, 0);
    used_.assign(pieceCount_, false);
    anchors_.assign(pieceCount_, 0);
    BuildPlacements(board_);
}

// For each piece and board cell, the board cells the piece covers with its anchor there.
void Search::BuildPlacements(const Cells& board) {
    const CellIndex index(board);
    placementStart_.assign(pieceCount_ * cellCount_, kNoPlacement);
    std::vector<int> cells;
    for (size_t p = 0; p < pieceCount_; ++p) {
        for (size_t a = 0; a < cellCount_; ++a) {
            cells.clear();
            for (Cell step : shapes_[p]) {
                const int cell = index.Find({board[a].row + step.row, board[a].col + step.col});
                if (cell == kNoCell) break;
                cells.push_back(cell);
            }
            // A cell off the board ends the loop early and leaves the list short, so the entry
            // stays kNoPlacement.
            if (cells.size() != shapes_[p].size() || cells.empty()) continue;
            placementStart_[p * cellCount_ + a] = static_cast<int>(placementCells_.size());
            placementCells_.insert(placementCells_.end(), cells.begin(), cells.end());
        }
    }
}

bool Search::Fits(int start, size_t size) const {
    for (size_t i = 0; i < size; ++i) {
        if (covered_[placementCells_[start + i]]) return false;
    }
    return true;
}

void Search::Mark(int start, size_t size, bool covered) {
    for (size_t i = 0; i < size; ++i) covered_[placementCells_[start + i]] = covered;
}

// All cells before from are covered. The first free cell has to be a piece's anchor, because the
// other cells of a piece sort after its anchor and every earlier cell is taken.
void Search::Step(size_t from) {
    while (from < cellCount_ && covered_[from]) ++from;
    if (from == cellCount_) {
        if (std::find(used_.begin(), used_.end(), false) != used_.end()) return;
        if (result_.solutions++ == 0) {
            for (size_t a : anchors_) result_.firstSolution.push_back(board_[a]);
        }
        return;
    }
    // Testing the limit here also ends the loops of the outer calls once it is reached.
    for (size_t p = 0; p < pieceCount_ && result_.solutions < limit_; ++p) {
        const int start = used_[p] ? kNoPlacement : placementStart_[p * cellCount_ + from];
        const size_t size = shapes_[p].size();
        if (start == kNoPlacement || !Fits(start, size)) continue;
        ++result_.nodes;
        Mark(start, size, true);
        used_[p] = true;
        anchors_[p] = from;
        Step(from + 1);
        // Undoing both marks gives the next piece the same board; anchors_ may keep its old value,
        // as it is read only when all pieces are placed.
        used_[p] = false;
        Mark(start, size, false);
    }
}

SolveResult Search::Run() {
    if (pieceCount_ > 0 && limit_ > 0) Step(0);
    return result_;
}

}  // namespace

SolveResult CountSolutions(const LevelModel& level, uint64_t limit) {
    return Search(level, limit).Run();
}

uint64_t DifficultyMeasure(const LevelModel& level) { return CountSolutions(level).nodes; }

}  // namespace game
