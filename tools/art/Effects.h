// Soft light effects built on blurred masks of a shape.
#pragma once

#include "Canvas.h"
#include "Colour.h"
#include "Shapes.h"

namespace art {

struct Shade {
    Rgb colour;
    double alpha = 1;
};

// Offsets and blur are in nominal canvas pixels; the shape is read in the context's current user
// space.
void PaintShadow(const Canvas& canvas, const PathFn& shape, Point offset, double blur, Shade shade);
// Shadow falling inside the shape from its edge, as if the shape were cut out of a surface.
void PaintInnerShadow(const Canvas& canvas, const PathFn& shape, Point offset, double blur,
                      Shade shade);

void SetSource(cairo_t* cr, Rgb colour, double alpha = 1);
void AddStop(cairo_pattern_t* pattern, double at, Rgb colour, double alpha = 1);
// Vertical gradient from top colour at y0 to bottom colour at y1, set as the source.
void SetVerticalGradient(cairo_t* cr, double y0, Shade top, double y1, Shade bottom);

}  // namespace art
