// The hexagonal cells of the play scene: pieces, board sockets and tray outlines.
#pragma once

#include "Canvas.h"

namespace art {

// colour is 0 to 14, the piece colour of cube_1 to cube_15.
void PaintPieceCell(const Canvas& canvas, int colour);
void PaintBoardCell(const Canvas& canvas);
void PaintLitBoardCell(const Canvas& canvas);
void PaintHintHalo(const Canvas& canvas);
void PaintTrayOutlineCell(const Canvas& canvas);

}  // namespace art
