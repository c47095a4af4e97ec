// Images of the main menu: backdrop, titles, play and help buttons, help panel and moon.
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

}  // namespace art
