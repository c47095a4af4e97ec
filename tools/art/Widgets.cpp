/*
 * Composes icon buttons, cards and inked figures out of shadows, raised faces and gradients,
 * painting from back to front. Measurements are mostly fractions of the canvas or of the given
 * box, so the same look scales with the size. PaintIconButton lays its icon over the face with
 * PaintInk, which can also be used alone on any shape.
 */
#include "Widgets.h"

#include <algorithm>

#include "Effects.h"
#include "Palette.h"

namespace art {

namespace {

PathFn FormShape(FaceForm form, const Box& box) {
    const Point centre{box.x + box.width / 2, box.y + box.height / 2};
    // Hexagon and circle fit the shorter side and sit centred; the rounded square fills the whole
    // box.
    const double side = std::min(box.width, box.height);
    switch (form) {
        case FaceForm::Hexagon:
            return HexagonShape(centre, side / 2, side * 0.09);
        case FaceForm::Circle:
            return CircleShape(centre, side / 2);
        case FaceForm::RoundedSquare:
            break;
    }
    return RectShape(box.x, box.y, box.width, box.height, side * 0.26);
}

}  // namespace

Box InsetBox(const Canvas& canvas, double margin) {
    // One margin for all four sides, taken from the shorter one: 200 by 100 with 0.07 leaves 186
    // by 86.
    const double m = std::min(canvas.Width(), canvas.Height()) * margin;
    return {m, m, canvas.Width() - 2 * m, canvas.Height() - 2 * m};
}

void PaintInk(const Canvas& canvas, const PathFn& shape, Rgb ink, Rgb face) {
    const Box box = ShapeBox(canvas.Cr(), shape);
    const double soft = std::max(2.0, std::min(box.width, box.height) * 0.035);
    PaintShadow(canvas, shape, {0, soft * 1.2}, soft * 1.5, {Darker(face, 0.65), 0.55});
    cairo_t* cr = canvas.Cr();
    SetVerticalGradient(cr, box.y, {Lighter(ink, 0.25)}, box.y + box.height, {ink});
    // The shape only appends to the path, so leftovers must be cleared or they would be filled
    // too.
    cairo_new_path(cr);
    shape(cr);
    cairo_fill(cr);
}

void PaintIconButton(const Canvas& canvas, const ButtonLook& look) {
    const Box outer = InsetBox(canvas, 0.07);
    const double lip = outer.height * 0.06;
    // The face gives up the lip's height, so both together stay within the outer box.
    const Box face{outer.x, outer.y, outer.width, outer.height - lip};
    PaintRaisedFace(canvas, FormShape(look.form, face), {look.base, lip, outer.height * 0.05});
    const Point centre{face.x + face.width / 2, face.y + face.height / 2};
    const double radius = std::min(face.width, face.height) * 0.27;
    PaintInk(canvas, IconShape(look.icon, centre, radius), look.ink, look.base);
}

void PaintCard(const Canvas& canvas, const Box& box, double radius, Rgb base) {
    const double lip = box.height * 0.015;
    const PathFn face = RectShape(box.x, box.y, box.width, box.height - lip, radius);
    // Moved down by the lip, the shadow's shape ends exactly at the bottom of the box.
    PaintShadow(canvas, RectShape(box.x, box.y + lip, box.width, box.height - lip, radius),
                {0, radius * 0.3}, radius * 0.6, {palette::kNight, 0.6});
    PaintRaisedFace(canvas, face, {base, lip, 0, 0.08});
    cairo_t* cr = canvas.Cr();
    const double inset = radius * 0.22;
    SetSource(cr, palette::kGold, 0.55);
    cairo_set_line_width(cr, std::max(2.0, radius * 0.06));
    // Reducing the radius by the inset keeps the line's corners concentric with the face's: radius
    // 50 gives inset 11 and corners of 39.
    RoundedRect(cr, box.x + inset, box.y + inset, box.width - 2 * inset,
                box.height - lip - 2 * inset, radius - inset);
    cairo_stroke(cr);
}

}  // namespace art
