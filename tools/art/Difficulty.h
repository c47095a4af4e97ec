// The difficulty glyphs and colours shared by the menu's play buttons and the level badges.
#pragma once

#include <functional>

#include "Canvas.h"
#include "Colour.h"
#include "Shapes.h"

namespace art {

enum class Difficulty { Easy, Hard };

Rgb DifficultyColour(Difficulty difficulty);
// Easy: one hexagon; hard: a cluster of three, a bigger piece.
PathFn DifficultyGlyph(Difficulty difficulty, Point centre, double radius);
// A pill-shaped raised face filling the canvas, its glyph in a round inset at the left;
// returns the box left free on its right for a label.
Box PaintDifficultyFace(const Canvas& canvas, Difficulty difficulty);
// The same face in any colour, with the glyph that `glyph` draws in a circle (centre, radius).
Box PaintPillFace(const Canvas& canvas, Rgb base,
                  const std::function<PathFn(Point, double)>& glyph);

}  // namespace art
