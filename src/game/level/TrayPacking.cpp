/*
 * Looks for tray positions that keep the pieces inside the tray and apart, by a random
 * backtracking search, and finds a spare position for an extra entry. Packer places the pieces in
 * one order, largest first, and each call of Place tries the entry positions in a newly shuffled
 * order. The randomness comes from the caller's generator, so the order of draws decides the
 * result.
 */
#include "game/level/TrayPacking.h"

#include <algorithm>
#include <numeric>

#include "game/level/TrayLayout.h"

namespace game {
namespace {

constexpr int kSearchBudget = 20000;  // placements tried before this try gives up

// 12 rows of the 13 even columns 4 to 28 make 156 positions.
std::vector<TrayPosition> EntryPositions() {
    std::vector<TrayPosition> positions;
    for (int row = 0; row < kTrayRows; ++row) {
        for (int col = kTrayEntryFirstCol; col <= kTrayEntryLastCol; col += 2) {
            positions.push_back({col, row});
        }
    }
    return positions;
}

class Packer {
public:
    Packer(const std::vector<Cells>& pieces, Rng& rng) : pieces_(pieces), rng_(rng) {
        order_.resize(pieces.size());
        std::iota(order_.begin(), order_.end(), 0);
        rng_.Shuffle(order_);
        // A stable sort keeps the shuffled order among pieces of equal size.
        std::stable_sort(order_.begin(), order_.end(),
                         [&](size_t a, size_t b) { return pieces[a].size() > pieces[b].size(); });
        tray_.resize(pieces.size());
        placed_.resize(pieces.size());
    }

    std::optional<std::vector<TrayPosition>> Run() {
        if (Place(0)) return tray_;
        return std::nullopt;
    }

private:
    bool Clear(const Cells& cells, size_t upTo) const {
        for (Cell c : cells) {
            if (!InTray(c)) return false;
            // Only the first upTo pieces in order_ count; placed_ may still hold cells of later
            // ones from an abandoned branch.
            for (size_t i = 0; i < upTo; ++i) {
                for (Cell other : placed_[order_[i]]) {
                    if (c == other || Touch(c, other)) return false;
                }
            }
        }
        return true;
    }

    bool Place(size_t k) {
        if (k == order_.size()) return true;
        std::vector<TrayPosition> positions = EntryPositions();
        rng_.Shuffle(positions);
        const size_t p = order_[k];
        for (TrayPosition at : positions) {
            // The count is not reset, so once the budget is spent each outer call fails at its
            // next position and the search unwinds.
            if (++tried_ > kSearchBudget) return false;
            Cells cells = TrayCells(pieces_[p], at);
            if (!Clear(cells, k)) continue;
            tray_[p] = at;
            placed_[p] = std::move(cells);
            if (Place(k + 1)) return true;
        }
        return false;
    }

    const std::vector<Cells>& pieces_;
    Rng& rng_;
    std::vector<size_t> order_;  // largest pieces first
    std::vector<TrayPosition> tray_;
    std::vector<Cells> placed_;
    int tried_ = 0;
};

}  // namespace

std::optional<std::vector<TrayPosition>> PackTray(const std::vector<Cells>& pieces, Rng& rng) {
    return Packer(pieces, rng).Run();
}

TrayPosition SpareTrayPosition(const std::vector<Cells>& pieces,
                               const std::vector<TrayPosition>& tray, Rng& rng) {
    std::vector<TrayPosition> positions = EntryPositions();
    rng.Shuffle(positions);
    for (TrayPosition at : positions) {
        bool taken = std::find(tray.begin(), tray.end(), at) != tray.end();
        for (size_t p = 0; p < pieces.size() && !taken; ++p) {
            const Cells cells = TrayCells(pieces[p], tray[p]);
            // On an odd row the resting point is one column left: column 10, row 3 gives column 9.
            const Cell spot{at.row, at.col - (at.row % 2)};
            taken = std::find(cells.begin(), cells.end(), spot) != cells.end();
        }
        if (!taken) return at;
    }
    return positions.front();
}

}  // namespace game
