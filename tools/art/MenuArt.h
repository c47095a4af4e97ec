// Images of the main menu: backdrop, titles, play and help buttons, help panel
// and moon; and the sound switch's two faces, which level selection shows too.
#pragma once

#include "Canvas.h"

namespace art {

void PaintMenuBackground(const Canvas& canvas);
void PaintEnglishTitle(const Canvas& canvas);
void PaintChineseTitle(const Canvas& canvas);
void PaintEasyButton(const Canvas& canvas);
void PaintHardButton(const Canvas& canvas);
void PaintHelpButton(const Canvas& canvas);
void PaintHelpPanel(const Canvas& canvas);
void PaintMoon(const Canvas& canvas);
void PaintSoundOnButton(const Canvas& canvas);
void PaintSoundOffButton(const Canvas& canvas);

}  // namespace art
