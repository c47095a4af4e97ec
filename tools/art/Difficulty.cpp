#include "Difficulty.h"

#include <cmath>

#include "Effects.h"
#include "Face.h"
#include "Palette.h"
#include "Widgets.h"

namespace art {

Rgb DifficultyColour(Difficulty difficulty) {
    return difficulty == Difficulty::Easy ? palette::kTeal : palette::kCoral;
}

PathFn DifficultyGlyph(Difficulty difficulty, Point c, double r) {
    if (difficulty == Difficulty::Easy) return HexagonShape(c, r * 0.8, r * 0.16);
    return [=](cairo_t* cr) {
        const double h = r * 0.46, dx = std::sqrt(3.0) * h, dy = 1.5 * h;
        const Point cells[] = {{c.x, c.y - dy * 0.62},
                               {c.x - dx / 2, c.y + dy * 0.38},
                               {c.x + dx / 2, c.y + dy * 0.38}};
        for (const Point& cell : cells) RoundedHexagon(cr, cell, h * 0.93, h * 0.18);
    };
}

Box PaintDifficultyFace(const Canvas& canvas, Difficulty difficulty) {
    return PaintPillFace(canvas, DifficultyColour(difficulty), [difficulty](Point c, double r) {
        return DifficultyGlyph(difficulty, c, r);
    });
}

Box PaintPillFace(const Canvas& canvas, Rgb base,
                  const std::function<PathFn(Point, double)>& glyph) {
    const Box outer = InsetBox(canvas, 0.08);
    const double lip = outer.height * 0.08;
    const Box face{outer.x, outer.y, outer.width, outer.height - lip};
    PaintRaisedFace(canvas, RectShape(face.x, face.y, face.width, face.height, face.height * 0.42),
                    {base, lip, outer.height * 0.07});
    const double r = face.height * 0.36;
    const Point centre{face.x + face.height * 0.52, face.y + face.height / 2};
    PaintSunkenFace(canvas, CircleShape(centre, r), Darker(base, 0.35));
    PaintInk(canvas, glyph(centre, r * 0.72), palette::kWhite, Darker(base, 0.35));
    const double left = centre.x + r;
    return {left, face.y, face.x + face.width - left, face.height};
}

}  // namespace art
