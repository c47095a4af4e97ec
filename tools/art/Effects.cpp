#include "Effects.h"

#include <cmath>
#include <memory>

#include "Blur.h"

namespace art {

namespace {

struct MaskRelease {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Mask = std::unique_ptr<cairo_surface_t, MaskRelease>;

// The blurred mask reaches past the canvas by the blur and any offset, so border edges stay soft;
// in stored pixels, as the blur is.
double MaskPadding(double blur) { return std::ceil(blur * 1.5) + 64; }

// Renders the shape's coverage (or its complement) into a blurred A8 mask of the padded canvas;
// the blur is in stored pixels.
Mask BlurredCoverage(const Canvas& canvas, const PathFn& shape, bool outside, double blur) {
    const double pad = MaskPadding(blur);
    const int width = canvas.StoredWidth() + 2 * static_cast<int>(pad);
    const int height = canvas.StoredHeight() + 2 * static_cast<int>(pad);
    Mask mask(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height));
    cairo_t* cr = cairo_create(mask.get());
    cairo_matrix_t matrix;
    cairo_get_matrix(canvas.Cr(), &matrix);
    matrix.x0 += pad;
    matrix.y0 += pad;
    if (outside) cairo_paint(cr);
    cairo_set_matrix(cr, &matrix);
    cairo_set_operator(cr, outside ? CAIRO_OPERATOR_CLEAR : CAIRO_OPERATOR_OVER);
    shape(cr);
    cairo_fill(cr);
    cairo_destroy(cr);
    BlurAlpha(mask.get(), blur);
    return mask;
}

// Offset and blur in stored pixels.
void CompositeMask(cairo_t* cr, cairo_surface_t* mask, Point offset, double blur, Shade shade) {
    const double pad = MaskPadding(blur);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    SetSource(cr, shade.colour, shade.alpha);
    cairo_mask_surface(cr, mask, offset.x - pad, offset.y - pad);
    cairo_restore(cr);
}

Point Scaled(Point p, double by) { return {p.x * by, p.y * by}; }

}  // namespace

void PaintShadow(const Canvas& canvas, const PathFn& shape, Point offset, double blur,
                 Shade shade) {
    const double density = canvas.Density();
    const Mask mask = BlurredCoverage(canvas, shape, false, blur * density);
    CompositeMask(canvas.Cr(), mask.get(), Scaled(offset, density), blur * density, shade);
}

void PaintInnerShadow(const Canvas& canvas, const PathFn& shape, Point offset, double blur,
                      Shade shade) {
    const double density = canvas.Density();
    const Mask mask = BlurredCoverage(canvas, shape, true, blur * density);
    cairo_t* cr = canvas.Cr();
    cairo_save(cr);
    shape(cr);
    cairo_clip(cr);
    CompositeMask(cr, mask.get(), Scaled(offset, density), blur * density, shade);
    cairo_restore(cr);
}

void SetSource(cairo_t* cr, Rgb colour, double alpha) {
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, alpha);
}

void AddStop(cairo_pattern_t* pattern, double at, Rgb colour, double alpha) {
    cairo_pattern_add_color_stop_rgba(pattern, at, colour.r, colour.g, colour.b, alpha);
}

void SetVerticalGradient(cairo_t* cr, double y0, Shade top, double y1, Shade bottom) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y0, 0, y1);
    AddStop(gradient, 0, top.colour, top.alpha);
    AddStop(gradient, 1, bottom.colour, bottom.alpha);
    cairo_set_source(cr, gradient);
    cairo_pattern_destroy(gradient);
}

}  // namespace art
