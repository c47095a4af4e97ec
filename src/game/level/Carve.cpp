/*
 * Splits a board at random into the requested number of connected pieces of 4 to 7 cells.
 * CarvePieces cuts one piece at a time: it picks a size the rest can still live with, seeds the
 * piece at a hemmed-in cell, grows it, and checks that the remaining regions can still be split.
 * All steps share one FreeCells, which loses cells as pieces grow. A dead end gives up the whole
 * attempt without backtracking, so an empty result does not prove that the board cannot be split.
 */
#include "game/level/Carve.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kMinCells = 4;
constexpr int kMaxCells = 7;
constexpr int kGrid = 20;

class FreeCells {
public:
    // Board cells are not range-checked here, so rows and columns must lie in 0 to 19.
    explicit FreeCells(const Cells& board) {
        for (Cell c : board) free_[c.row][c.col] = true;
    }
    bool IsFree(Cell c) const {
        return c.row >= 0 && c.row < kGrid && c.col >= 0 && c.col < kGrid && free_[c.row][c.col];
    }
    void Take(Cell c) { free_[c.row][c.col] = false; }
    int FreeNeighbours(Cell c) const {
        int count = 0;
        for (Cell step : kNeighbourSteps) count += IsFree({c.row + step.row, c.col + step.col});
        return count;
    }

private:
    bool free_[kGrid][kGrid]{};
};

// A free cell with the fewest free neighbours, so that corners are taken first.
Cell PickSeed(const FreeCells& cells, const Cells& board, Rng& rng) {
    Cells candidates;
    // One more than the six neighbours of a hexagonal cell, so the first free cell always becomes
    // a candidate.
    int best = 7;
    for (Cell c : board) {
        if (!cells.IsFree(c)) continue;
        const int n = cells.FreeNeighbours(c);
        if (n < best) candidates.clear();
        if (n <= best) candidates.push_back(c);
        best = std::min(best, n);
    }
    // Needs at least one free cell; CarvePieces ensures it by checking the size range first.
    return candidates[rng.Below(candidates.size())];
}

// Adds random free neighbours; a cell next to several of the piece's cells is
// listed once for each, which keeps pieces compact.
std::optional<Cells> GrowPiece(FreeCells& cells, Cell seed, int size, Rng& rng) {
    Cells piece = {seed};
    cells.Take(seed);
    while (static_cast<int>(piece.size()) < size) {
        Cells frontier;
        for (Cell c : piece) {
            for (Cell step : kNeighbourSteps) {
                const Cell next{c.row + step.row, c.col + step.col};
                if (cells.IsFree(next)) frontier.push_back(next);
            }
        }
        // The region around the seed is smaller than the wanted size. Cells already taken are not
        // given back, so the caller must drop this FreeCells.
        if (frontier.empty()) return std::nullopt;
        piece.push_back(frontier[rng.Below(frontier.size())]);
        cells.Take(piece.back());
    }
    return piece;
}

// Sizes of the free regions, which must still split into `pieces` pieces.
bool RestCanSplit(const FreeCells& cells, const Cells& board, int pieces) {
    // The flood fill uses up a copy, so the caller's free cells stay as they are.
    FreeCells unseen = cells;
    int fewest = 0, most = 0;
    Cells stack;
    for (Cell start : board) {
        if (!unseen.IsFree(start)) continue;
        int size = 0;
        stack.assign(1, start);
        unseen.Take(start);
        while (!stack.empty()) {
            const Cell c = stack.back();
            stack.pop_back();
            ++size;
            for (Cell step : kNeighbourSteps) {
                const Cell next{c.row + step.row, c.col + step.col};
                if (!unseen.IsFree(next)) continue;
                unseen.Take(next);
                stack.push_back(next);
            }
        }
        // A region of 10 cells needs at least 2 pieces (10 / 7 rounded up) and yields at most 2
        // (10 / 4 rounded down). A region of 3 adds 1 to fewest and 0 to most.
        fewest += (size + kMaxCells - 1) / kMaxCells;
        most += size / kMinCells;
    }
    return fewest <= pieces && pieces <= most;
}

}  // namespace

std::optional<std::vector<Cells>> CarvePieces(const Cells& board, int pieces, Rng& rng) {
    FreeCells cells(board);
    std::vector<Cells> result;
    int left = static_cast<int>(board.size());
    for (int k = pieces; k > 0; --k) {
        // Bounds the size so that the other k - 1 pieces can still have 4 to 7 cells each: with 26
        // cells left and k = 4, lo is 26 - 21 = 5 and hi is 7. For the last piece both bounds meet
        // at what is left.
        const int lo = std::max(kMinCells, left - kMaxCells * (k - 1));
        const int hi = std::min(kMaxCells, left - kMinCells * (k - 1));
        if (lo > hi) return std::nullopt;
        const int size = lo + static_cast<int>(rng.Below(hi - lo + 1));
        std::optional<Cells> piece = GrowPiece(cells, PickSeed(cells, board, rng), size, rng);
        if (!piece || !RestCanSplit(cells, board, k - 1)) return std::nullopt;
        result.push_back(std::move(*piece));
        left -= size;
    }
    return result;
}

}  // namespace game
