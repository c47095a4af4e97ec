#include "Face.h"

#include "Effects.h"
#include "Palette.h"

namespace art {

namespace {

PathFn Shifted(const PathFn& shape, double dy) {
    return [shape, dy](cairo_t* cr) {
        cairo_save(cr);
        cairo_translate(cr, 0, dy);
        shape(cr);
        cairo_restore(cr);
    };
}

void FillShape(cairo_t* cr, const PathFn& shape) {
    cairo_new_path(cr);
    shape(cr);
    cairo_fill(cr);
}

void PaintUnderside(const Canvas& canvas, const PathFn& shape, const FaceLook& look) {
    cairo_t* cr = canvas.Cr();
    const PathFn lower = Shifted(shape, look.lip);
    if (look.shadow > 0) {
        PaintShadow(canvas, lower, {0, look.shadow * 0.35}, look.shadow, {palette::kNight, 0.55});
    }
    if (look.lip > 0) {
        SetSource(cr, Darker(look.base, 0.42));
        FillShape(cr, lower);
    }
}

void PaintTopHighlight(cairo_t* cr, const PathFn& shape, const Box& box, double opacity) {
    cairo_save(cr);
    shape(cr);
    cairo_clip(cr);
    SetVerticalGradient(cr, box.y, {palette::kWhite, opacity}, box.y + box.height * 0.55,
                        {palette::kWhite, 0});
    cairo_paint(cr);
    cairo_restore(cr);
}

}  // namespace

Box ShapeBox(cairo_t* cr, const PathFn& shape) {
    cairo_new_path(cr);
    shape(cr);
    double x0, y0, x1, y1;
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    cairo_new_path(cr);
    return {x0, y0, x1 - x0, y1 - y0};
}

void PaintRaisedFace(const Canvas& canvas, const PathFn& shape, const FaceLook& look) {
    cairo_t* cr = canvas.Cr();
    const Box box = ShapeBox(cr, shape);
    const double soft = box.height * 0.05;
    PaintUnderside(canvas, shape, look);
    SetVerticalGradient(cr, box.y, {Lighter(look.base, 0.10)}, box.y + box.height,
                        {Darker(look.base, 0.10)});
    FillShape(cr, shape);
    PaintTopHighlight(cr, shape, box, look.highlight);
    PaintInnerShadow(canvas, shape, {0, -soft * 0.8}, soft * 1.6, {Darker(look.base, 0.7), 0.45});
    PaintInnerShadow(canvas, shape, {0, soft * 0.5}, soft * 0.6, {palette::kWhite, 0.35});
}

void PaintSunkenFace(const Canvas& canvas, const PathFn& shape, Rgb base) {
    cairo_t* cr = canvas.Cr();
    const Box box = ShapeBox(cr, shape);
    const double soft = box.height * 0.05;
    SetVerticalGradient(cr, box.y, {Darker(base, 0.12)}, box.y + box.height, {base});
    FillShape(cr, shape);
    PaintInnerShadow(canvas, shape, {0, soft * 0.7}, soft * 1.1, {palette::kNight, 0.7});
    PaintInnerShadow(canvas, shape, {0, -soft * 0.35}, soft * 0.4, {palette::kWhite, 0.16});
}

}  // namespace art
