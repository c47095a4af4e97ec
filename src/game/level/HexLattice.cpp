#include "game/level/HexLattice.h"

#include <algorithm>
#include <cstdlib>

namespace game {

bool Touch(Cell a, Cell b) {
    const int dr = std::abs(a.row - b.row);
    const int dc = std::abs(a.col - b.col);
    return (dr == 0 && dc == 2) || (dr == 1 && dc == 1);
}

bool IsConnected(const Cells& cells) {
    if (cells.empty()) return true;
    std::vector<bool> reached(cells.size(), false);
    std::vector<size_t> stack = {0};
    reached[0] = true;
    size_t count = 1;
    while (!stack.empty()) {
        const Cell at = cells[stack.back()];
        stack.pop_back();
        for (size_t i = 0; i < cells.size(); ++i) {
            if (reached[i] || !Touch(at, cells[i])) continue;
            reached[i] = true;
            ++count;
            stack.push_back(i);
        }
    }
    return count == cells.size();
}

Cell AnchorOf(const Cells& cells) { return *std::min_element(cells.begin(), cells.end()); }

Cells ShapeOf(const Cells& cells) {
    if (cells.empty()) return {};
    const Cell anchor = AnchorOf(cells);
    Cells shape;
    for (Cell c : cells) shape.push_back({c.row - anchor.row, c.col - anchor.col});
    std::sort(shape.begin(), shape.end());
    return shape;
}

}  // namespace game
