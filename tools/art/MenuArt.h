// Images of the main menu: backdrop and its stars, titles, play and help buttons, help panel and
// moon; and the sound switch's two faces, which level selection shows too.
#pragma once

#include "Canvas.h"

namespace art {

void PaintMenuBackground(const Canvas& canvas);
// The stars over the menu's backdrop, on a layer as wide as the backdrop and centred on it.
void PaintMenuStars(const Canvas& canvas);
void PaintEnglishTitle(const Canvas& canvas);
void PaintChineseTitle(const Canvas& canvas);
void PaintEasyButton(const Canvas& canvas);
void PaintHardButton(const Canvas& canvas);
// The daily puzzle's button: the play buttons' face in amber, a star for the day.
void PaintDailyButton(const Canvas& canvas);
void PaintHelpButton(const Canvas& canvas);
void PaintHelpPanel(const Canvas& canvas);
void PaintMoon(const Canvas& canvas);
// The moon's soft light, drawn behind it at the same size.
void PaintMoonHalo(const Canvas& canvas);
void PaintSoundOnButton(const Canvas& canvas);
void PaintSoundOffButton(const Canvas& canvas);

}  // namespace art
