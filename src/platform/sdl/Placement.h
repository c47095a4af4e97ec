// Where a sprite's quad lies on the screen when it is an upright rectangle,
// mirrored or turned by quarter turns: on whole pixels, so that SDL's software
// renderer can draw it as a plain copy of a texture made to match.
#pragma once

#include "platform/math/Math.h"

namespace hf {

struct Placement {
    // The drawn rectangle in screen pixels from the top-left corner, y down.
    int x = 0, y = 0, width = 0, height = 0;
    // Screen pixel (i, j) of the rectangle shows image pixel (a, b) of the
    // image as drawn (ImageWidth() x ImageHeight()): with (s, t) = (j, i) when
    // transposed, else (i, j), a = s or ImageWidth() - 1 - s when flipColumns,
    // b = t or ImageHeight() - 1 - t when flipRows.
    bool transposed = false, flipColumns = false, flipRows = false;
    // The part of the rectangle inside the screen, from its top-left corner.
    int partX = 0, partY = 0, partWidth = 0, partHeight = 0;

    int ImageWidth() const { return transposed ? height : width; }
    int ImageHeight() const { return transposed ? width : height; }
    bool SameShapeAs(const Placement& o) const;
};

// The placement of an image on the corners `c` (bottom-left, bottom-right,
// top-right, top-left of the image, draw-list coordinates) on a screen of
// `screen` pixels; false when the quad is no such rectangle, or nothing of it
// is on the screen. Sizes are rounded on their own, so that a sprite keeps
// its size in pixels wherever it moves.
bool PlaceUpright(const Vec2 (&c)[4], int screenWidth, int screenHeight, Placement& out);

}  // namespace hf
