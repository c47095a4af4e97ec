// Placeholders shown where an advertisement would be, plainly marked as such.
#pragma once

#include "Canvas.h"

namespace art {

void PaintAdBanner(const Canvas& canvas);
void PaintAdInterstitial(const Canvas& canvas);
void PaintWhite(const Canvas& canvas);

}  // namespace art
