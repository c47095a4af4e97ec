// Buttons and cards: the shape language applied to the controls of every scene.
#pragma once

#include "Canvas.h"
#include "Colour.h"
#include "Face.h"
#include "Icons.h"

namespace art {

enum class FaceForm { RoundedSquare, Hexagon, Circle };

struct ButtonLook {
    FaceForm form = FaceForm::RoundedSquare;
    Rgb base;
    Icon icon = Icon::Home;
    Rgb ink;  // the icon's colour
};

// A raised button filling the canvas, with room left for its lip and shadow.
void PaintIconButton(const Canvas& canvas, const ButtonLook& look);
// The icon or glyph pressed lightly into a face of the given colour.
void PaintInk(const Canvas& canvas, const PathFn& shape, Rgb ink, Rgb face);
// A raised card with a warm rim, the panels' body.
void PaintCard(const Canvas& canvas, const Box& box, double radius, Rgb base);
// Box of the canvas less a margin on each side, as a fraction of the smaller side.
Box InsetBox(const Canvas& canvas, double margin);

}  // namespace art
