#include "Backdrop.h"

#include <cmath>
#include <cstdint>

#include "Effects.h"
#include "Palette.h"

namespace art {

namespace {

// The lattice lines' opacity: a faint trace behind everything.
constexpr double kLatticeAlpha = 0.035;

// SplitMix64: the same sequence on every platform, unlike the standard distributions.
class Sequence {
public:
    explicit Sequence(uint64_t seed) : state_(seed) {}
    double Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return double((z ^ (z >> 31)) >> 11) / double(1ull << 53);
    }

private:
    uint64_t state_;
};

void PaintGradient(const Canvas& canvas, const BackdropLook& look) {
    cairo_t* cr = canvas.Cr();
    SetVerticalGradient(cr, 0, {look.top}, canvas.Height(), {look.bottom});
    cairo_paint(cr);
}

void PaintLight(const Canvas& canvas, const BackdropLook& look) {
    cairo_t* cr = canvas.Cr();
    const double x = look.lightAt.x * canvas.Width(), y = look.lightAt.y * canvas.Height();
    cairo_pattern_t* light = cairo_pattern_create_radial(x, y, 0, x, y, canvas.Width() * 0.9);
    AddStop(light, 0, look.light, look.lightAlpha);
    AddStop(light, 1, look.light, 0);
    cairo_set_source(cr, light);
    cairo_pattern_destroy(light);
    cairo_paint(cr);
}

void PaintVignette(const Canvas& canvas) {
    cairo_t* cr = canvas.Cr();
    const double w = canvas.Width(), h = canvas.Height();
    cairo_pattern_t* shade = cairo_pattern_create_radial(w / 2, h * 0.45, w * 0.35, w / 2, h * 0.45,
                                                         std::hypot(w, h) * 0.62);
    AddStop(shade, 0, palette::kNavyDeep, 0);
    AddStop(shade, 1, palette::kNavyDeep, 0.7);
    cairo_set_source(cr, shade);
    cairo_pattern_destroy(shade);
    cairo_paint(cr);
}

}  // namespace

void PaintStarField(const Canvas& canvas, int count, double backdropHeight, double top) {
    cairo_t* cr = canvas.Cr();
    Sequence place(0x53544152ull);
    for (int i = 0; i < count; ++i) {
        const double x = place.Next() * canvas.Width();
        const double y = std::pow(place.Next(), 1.6) * backdropHeight * 0.7 - top;
        const double size = 1.2 + place.Next() * place.Next() * 3.5;
        SetSource(cr, Lighter(palette::kGold, 0.6), 0.35 + 0.5 * place.Next());
        Circle(cr, {x, y}, size);
        cairo_fill(cr);
    }
}

void PaintBackdrop(const Canvas& canvas, const BackdropLook& look) {
    PaintGradient(canvas, look);
    PaintLight(canvas, look);
    PaintVignette(canvas);
}

// The hexagons' centres lie on the tile's corners and edges, so each is cut into parts that the
// neighbouring copies complete.
void PaintLatticeTile(const Canvas& canvas) {
    cairo_t* cr = canvas.Cr();
    const double dx = canvas.Width() / 6.0, dy = canvas.Height() / 2.0, r = dy / 1.5;
    for (int row = 0; row <= 2; ++row) {
        for (int col = -1; col <= 6; ++col) {
            const Point centre{(col + (row == 1 ? 0.5 : 0)) * dx, row * dy};
            RoundedHexagon(cr, centre, r * 0.9, r * 0.18);
        }
    }
    SetSource(cr, palette::kWhite, kLatticeAlpha);
    cairo_set_line_width(cr, r / 45);
    cairo_stroke(cr);
}

}  // namespace art
