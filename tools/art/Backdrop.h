// Full-screen backdrops: a deep gradient, a faint hexagon lattice, a soft light and a vignette.
#pragma once

#include "Canvas.h"
#include "Colour.h"
#include "Shapes.h"

namespace art {

struct BackdropLook {
    Rgb top, bottom;
    Point lightAt;  // centre of the soft light, as fractions of width and height
    Rgb light;
    double lightAlpha = 0;
    double latticeAlpha = 0;  // strongest line opacity of the hexagon lattice
    int stars = 0;            // scattered star points, placed by a fixed seed
};

void PaintBackdrop(const Canvas& canvas, const BackdropLook& look);

}  // namespace art
