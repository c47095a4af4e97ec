// Full-screen backdrops in layers, each stored as lightly as its detail allows: a deep gradient
// with a soft light and a vignette (smooth, so stored tiny and stretched), the faint hexagon
// lattice the scenes lay over it as copies of one tile, and the menu's stars.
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
};

void PaintBackdrop(const Canvas& canvas, const BackdropLook& look);
// Two rows of six faint white hexagon outlines, cut so that copies laid edge to edge make one
// unbroken lattice. The faintness is the image's own: scenes draw it untinted, as a tinted
// translucent copy is the software renderer's slowest.
void PaintLatticeTile(const Canvas& canvas);
// Star points placed by a fixed seed over a backdrop as wide as the canvas and `backdropHeight`
// tall, thinning out down its top 70%; the canvas holds the band of it from `top` down.
void PaintStarField(const Canvas& canvas, int count, double backdropHeight, double top);

}  // namespace art
