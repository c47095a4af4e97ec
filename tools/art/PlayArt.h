// Images of the play scene besides its cells: backdrop, completion panel, glow, HUD and its
// back button.
#pragma once

#include "Canvas.h"

namespace art {

void PaintPlayBackground(const Canvas& canvas);
void PaintCompletionPanel(const Canvas& canvas);
void PaintNewBestBadge(const Canvas& canvas);
void PaintHomeButton(const Canvas& canvas);
void PaintNextButton(const Canvas& canvas);
// The daily puzzle\'s share button on the completion panel.
void PaintShareButton(const Canvas& canvas);
void PaintAgainButton(const Canvas& canvas);
void PaintPanelGlow(const Canvas& canvas);
void PaintHintButton(const Canvas& canvas);
// The way back, in the play HUD and in level selection alike.
void PaintBackButton(const Canvas& canvas);
void PaintHudBar(const Canvas& canvas);

}  // namespace art
