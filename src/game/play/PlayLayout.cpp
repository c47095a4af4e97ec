/*
 * Converts board and tray cells to world points and back, with numbers chosen by screen ratio and
 * difficulty. LayoutFor must fill the offsets first, since they start at zero. The At functions
 * invert ColumnX and RowY, so a change to one direction needs the same change in the other.
 */
#include "game/play/PlayLayout.h"

namespace game {
namespace {

constexpr float kCaptureBias = 0.3f;  // a cell captures from 0.3 step below its centre

struct ScreenRow {
    float cameraSize, boardOffsetY, trayOffsetY;  // offsets in units of their scale
};

// [narrow][difficulty 1]
constexpr ScreenRow kScreenRows[2][2] = {{{12, -3.0f, -2.5f}, {14, -2.75f, -1.0f}},
                                         {{13.5f, -3.0f, -1.5f}, {14, -2.5f, -1.5f}}};

constexpr float kCellSize = 1;  // the unit of the board layout

}  // namespace

float Lattice::ColumnX(int col) const { return stepX * col - boardOffsetX; }

float Lattice::RowY(int row) const { return stepY * row + boardOffsetY; }

// With the offset at 6.25, x = -4.15 gives (2.1 + 0.21) / 0.7 = 3.3, so column 3.
int Lattice::ColumnAt(float x) const {
    return hf::TruncateToInt(((boardOffsetX + x) + stepX * kCaptureBias) / stepX);
}

int Lattice::RowAt(float y) const {
    return hf::TruncateToInt(((y - boardOffsetY) + stepY * kCaptureBias) / stepY);
}

float Lattice::TrayColumnX(int col) const { return trayScale.x * (stepX * col) - trayOffsetX; }

float Lattice::TrayRowY(int row) const { return stepY * (-row) * trayScale.y + trayOffsetY; }

hf::Vec2 Lattice::TrayRestingPoint(int trayCol, int trayRow) const {
    // Tray column 4 in row 1 rests at column 3: x = 0.6 * 2.1 - 6 = -4.74.
    const int s = trayRow % 2 == 1 ? 1 : 0;
    return {TrayColumnX(trayCol - s), TrayRowY(trayRow)};
}

// The first solution cell is the anchor, and `out` keeps the solution's order. It is cleared
// first, so it must not be the solution itself.
void Lattice::CellsUnder(hf::Vec2 anchor, const Cells& solution, float scale, Cells& out) const {
    out.clear();
    for (Cell c : solution) {
        const float dx = stepX * static_cast<float>(c.col - solution[0].col) * scale;
        const float dy = stepY * static_cast<float>(c.row - solution[0].row) * scale;
        out.push_back(CellAt({anchor.x + dx, anchor.y + dy}));
    }
}

PlayLayout LayoutFor(float screenRatio, int difficulty) {
    const ScreenRow& row = kScreenRows[screenRatio < kNarrowBelow ? 1 : 0][difficulty != 0 ? 1 : 0];
    PlayLayout layout;
    layout.cameraSize = row.cameraSize;
    Lattice& lattice = layout.lattice;
    lattice.boardOffsetY = row.boardOffsetY * kCellSize;
    lattice.boardOffsetX = 6.25f * kCellSize;
    // Scaled here because TrayRowY adds it unscaled: -2.5 becomes -1.5.
    lattice.trayOffsetY = row.trayOffsetY * lattice.trayScale.y;
    lattice.trayOffsetX = 10 * lattice.trayScale.x;
    layout.dragLift = 2 * kCellSize;
    layout.releaseNudge = 0.1f * kCellSize;
    return layout;
}

}  // namespace game
