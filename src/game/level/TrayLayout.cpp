/*
 * Turns a piece and its tray position into tray cells, and checks a level's whole tray with them.
 * TrayFault tests each piece against the tray's edges, then against the pieces before it, so a
 * pair is compared once. The first problem ends the check.
 */
#include "game/level/TrayLayout.h"

namespace game {
namespace {

bool OnOrNext(const Cells& a, const Cells& b) {
    for (Cell x : a) {
        for (Cell y : b) {
            if (x == y || Touch(x, y)) return true;
        }
    }
    return false;
}

std::string PieceName(size_t p) { return "piece " + std::to_string(p); }

}  // namespace

Cells TrayCells(const Cells& piece, TrayPosition at) {
    if (piece.empty()) return {};
    const Cell anchor = AnchorOf(piece);
    const int anchorCol = at.col - (at.row % 2 == 1 ? 1 : 0);
    Cells cells;
    // Tray rows grow downward, so the row offset is subtracted: at row 5, column 10, the anchor
    // lies at (5, 9), and a cell one row up and one column right of it at (4, 10).
    for (Cell c : piece)
        cells.push_back({at.row - (c.row - anchor.row), anchorCol + (c.col - anchor.col)});
    return cells;
}

bool IsTrayEntryPosition(TrayPosition at) {
    return at.col % 2 == 0 && at.col >= kTrayEntryFirstCol && at.col <= kTrayEntryLastCol &&
           at.row >= 0 && at.row < kTrayRows;
}

bool InTray(Cell c) {
    return c.row >= 0 && c.row < kTrayRows && c.col >= kTrayFirstCol && c.col <= kTrayLastCol;
}

std::string TrayFault(const LevelModel& level) {
    std::vector<Cells> rest;
    for (size_t p = 0; p < level.pieces.size(); ++p) {
        rest.push_back(TrayCells(level.pieces[p], level.tray[p]));
        for (Cell c : rest.back()) {
            if (!InTray(c)) {
                return PieceName(p) + " reaches tray row " + std::to_string(c.row) + ", column " +
                       std::to_string(c.col) + ", outside the tray";
            }
        }
        for (size_t q = 0; q < p; ++q) {
            if (OnOrNext(rest[q], rest[p]))
                return PieceName(q) + " and " + PieceName(p) + " touch in the tray";
        }
    }
    return {};
}

}  // namespace game
