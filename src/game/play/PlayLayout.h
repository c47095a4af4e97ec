// The play scene's geometry as plain values: the cell lattice that maps board
// rows and columns to world points and back, the tray's resting points, and the
// layout of a level on a screen shape, computed once at start-up.
//
// All arithmetic is single precision, evaluated in the order written; float to
// int truncates toward zero, so column 0 and row 0 also take in the step just
// outside them, and a point far beyond int's range (or NaN) gives a row or
// column far outside the board.
#pragma once

#include "game/level/HexLattice.h"
#include "platform/math/Math.h"

namespace game {

struct Lattice {
    float stepX = 0.7f;      // between adjacent columns: half the distance of two cells in a row
    float stepY = 1.2f;      // between adjacent rows
    float boardOffsetX = 0;  // column 0 lies at x = -boardOffsetX
    float boardOffsetY = 0;  // row 0 lies at y = boardOffsetY
    float trayOffsetX = 0;   // tray column 0 lies at x = -trayOffsetX
    float trayOffsetY = 0;   // tray row 0 lies at y = trayOffsetY; tray rows count downward
    hf::Vec3 trayScale{0.6f, 0.6f, 0.6f};  // a piece resting in the tray

    float ColumnX(int col) const;
    float RowY(int row) const;
    // The column and row whose capture window holds a point: from 0.3 step
    // below a centre up to, not including, 0.7 step above it.
    int ColumnAt(float x) const;
    int RowAt(float y) const;
    float TrayColumnX(int col) const;
    float TrayRowY(int row) const;

    hf::Vec2 CentreOf(Cell c) const { return {ColumnX(c.col), RowY(c.row)}; }
    Cell CellAt(hf::Vec2 p) const { return {RowAt(p.y), ColumnAt(p.x)}; }
    // The centre of the cell whose window holds p.
    hf::Vec2 Snap(hf::Vec2 p) const { return CentreOf(CellAt(p)); }
    // Where a piece's anchor cell rests in the tray: odd tray rows use odd columns,
    // so their point moves one column left.
    hf::Vec2 TrayRestingPoint(int trayCol, int trayRow) const;
    // The cells under a piece whose anchor cell stands at `anchor`: its solution
    // cells keep their lattice spacing, times the piece's scale. Written into
    // `out`, whose room is kept for the next call.
    void CellsUnder(hf::Vec2 anchor, const Cells& solution, float scale, Cells& out) const;
};

// A level on one screen shape: the camera, the lattice and the scales.
struct PlayLayout {
    float cameraSize = 0;  // the main camera's orthographic size before any widening
    Lattice lattice;
    hf::Vec3 boardScale{1, 1, 1};  // a piece on the board or being dragged
    float trayLineY = -1;          // a piece released with its cells' middle below goes to the tray
    float dragLift = 2;            // a dragged piece rides this far above the finger
    float releaseNudge = 0.1f;     // with the lattice's bias, centres the capture window of a drop

    hf::Vec3 TrayScale() const { return lattice.trayScale; }
};

// A screen ratio (width / height) below this is narrow: a tall phone.
constexpr float kNarrowBelow = 0.51f;

// The layout for a screen of this ratio and a difficulty (any value but 0 reads as 1).
PlayLayout LayoutFor(float screenRatio, int difficulty);

}  // namespace game
