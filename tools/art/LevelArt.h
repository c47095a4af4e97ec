// Images of the level selection: backdrop, grid cell with its markers, page buttons, badges.
#pragma once

#include "Canvas.h"

namespace art {

void PaintLevelBackground(const Canvas& canvas);
void PaintLevelCell(const Canvas& canvas);
void PaintDoneMarker(const Canvas& canvas);
void PaintCurrentMarker(const Canvas& canvas);
void PaintLockMarker(const Canvas& canvas);
void PaintPadlock(const Canvas& canvas);
void PaintLeftButton(const Canvas& canvas);
void PaintFarLeftButton(const Canvas& canvas);
void PaintRightButton(const Canvas& canvas);
void PaintFarRightButton(const Canvas& canvas);
void PaintEasyBadge(const Canvas& canvas);
void PaintHardBadge(const Canvas& canvas);
void PaintSoftLine(const Canvas& canvas);

}  // namespace art
