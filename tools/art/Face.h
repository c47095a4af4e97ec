// The one surface treatment of the art: flat colour, a soft top highlight and a soft inner shadow.
#pragma once

#include "Canvas.h"
#include "Colour.h"
#include "Shapes.h"

namespace art {

struct FaceLook {
    Rgb base;
    double lip = 0;           // height in pixels of the darker underside showing below the face
    double shadow = 0;        // blur in pixels of the drop shadow under the whole shape; 0 for none
    double highlight = 0.26;  // opacity of the top highlight; large faces want less
};

// A face that stands out of the surface: lit from above, shaded along its lower edge.
void PaintRaisedFace(const Canvas& canvas, const PathFn& shape, const FaceLook& look);
// A socket pressed into the surface: shaded along its upper edge, a faint light rim below.
void PaintSunkenFace(const Canvas& canvas, const PathFn& shape, Rgb base);

Box ShapeBox(cairo_t* cr, const PathFn& shape);

}  // namespace art
