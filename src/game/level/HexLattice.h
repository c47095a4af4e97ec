// Cells of the doubled-width hexagonal lattice shared by board and tray: a cell
// exists where row + column is even; two cells touch when they are two columns
// apart in one row or one column apart in neighbouring rows.
#pragma once

#include <array>
#include <vector>

namespace game {

struct Cell {
    int row = 0;
    int col = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
    friend auto operator<=>(const Cell& a, const Cell& b) {
        return a.row != b.row ? a.row <=> b.row : a.col <=> b.col;
    }
};

using Cells = std::vector<Cell>;

constexpr std::array<Cell, 6> kNeighbourSteps = {
    {{0, -2}, {0, 2}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};

inline bool OnLattice(Cell c) { return (c.row + c.col) % 2 == 0; }
bool Touch(Cell a, Cell b);
// True for an empty list as well.
bool IsConnected(const Cells& cells);
// The cell in the lowest row, leftmost within it; the list must not be empty.
Cell AnchorOf(const Cells& cells);
// The cells relative to their anchor, sorted: equal for two pieces exactly when
// one is the other moved (pieces are never turned).
Cells ShapeOf(const Cells& cells);

}  // namespace game
