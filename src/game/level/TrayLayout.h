// Where a piece rests in the tray: its anchor cell on the resting point of its
// tray entry (on an odd tray row the point moves one column left), the other
// cells on the same lattice with tray rows growing downward.
#pragma once

#include <string>

#include "game/level/LevelModel.h"

namespace game {

constexpr int kTrayRows = 12;  // tray rows 0 to 11
constexpr int kTrayFirstCol = 1;
constexpr int kTrayLastCol = 28;
constexpr int kTrayEntryFirstCol = 4;  // tray entries use the even columns 4 to 28
constexpr int kTrayEntryLastCol = 28;

// The tray cells (row = tray row, col = tray column) of a piece resting at `at`.
Cells TrayCells(const Cells& piece, TrayPosition at);
bool IsTrayEntryPosition(TrayPosition at);
bool InTray(Cell c);
// A clean tray keeps each piece inside the tray, apart from the others: the
// first problem found, or empty. Reads the tray positions of every piece.
std::string TrayFault(const LevelModel& level);

}  // namespace game
