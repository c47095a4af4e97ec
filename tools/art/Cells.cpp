#include "Cells.h"

#include "Effects.h"
#include "Face.h"
#include "Marks.h"
#include "Palette.h"

namespace art {

namespace {

// The cell fills its sprite less a 2% border on each side, so neighbours show a thin gap.
struct CellGeometry {
    Point centre;
    double radius;
};

CellGeometry Geometry(const Canvas& canvas) {
    const double fit = std::min(canvas.Height() / 2.0, canvas.Width() / 1.7320508);
    return {{canvas.Width() / 2.0, canvas.Height() / 2.0}, fit * 0.96};
}

PathFn CellShape(const CellGeometry& g, double scale = 1, double lift = 0) {
    const double r = g.radius * scale;
    return HexagonShape({g.centre.x, g.centre.y - lift}, r, r * 0.15);
}

Rgb MarkInk(Rgb base) { return Luminance(base) > 0.4 ? Darker(base, 0.62) : Lighter(base, 0.9); }

void PaintMark(const Canvas& canvas, Mark mark, Rgb base, Point centre, double radius) {
    const PathFn shape = MarkShape(mark, centre, radius);
    const Rgb ink = MarkInk(base);
    const bool engraved = Luminance(ink) < Luminance(base);
    const double soft = radius * 0.06;
    if (engraved) {
        PaintShadow(canvas, shape, {0, soft * 1.2}, soft, {Lighter(base, 0.6), 0.55});
    } else {
        PaintShadow(canvas, shape, {0, soft * 1.5}, soft * 2, {Darker(base, 0.7), 0.5});
    }
    cairo_t* cr = canvas.Cr();
    SetSource(cr, ink, engraved ? 0.92 : 1);
    cairo_new_path(cr);
    shape(cr);
    cairo_fill(cr);
}

}  // namespace

void PaintPieceCell(const Canvas& canvas, int colour) {
    const CellGeometry g = Geometry(canvas);
    const Rgb base = palette::kPieces[colour];
    const double lip = g.radius * 0.045;
    const PathFn face = CellShape(g, 0.965, lip / 2);
    PaintRaisedFace(canvas, face, {base, lip, 0});
    PaintMark(canvas, kPieceMarks[colour], base, {g.centre.x, g.centre.y - lip / 2},
              g.radius * 0.33);
}

void PaintBoardCell(const Canvas& canvas) {
    PaintSunkenFace(canvas, CellShape(Geometry(canvas)), palette::kSlate);
}

// An icy glow that no piece colour comes near, with a white ring inside that no
// piece has, so that it also reads in grey.
void PaintLitBoardCell(const Canvas& canvas) {
    const CellGeometry g = Geometry(canvas);
    const PathFn cell = CellShape(g);
    cairo_t* cr = canvas.Cr();
    PaintShadow(canvas, cell, {0, 0}, g.radius * 0.06, {palette::kHintIce, 0.9});
    cairo_pattern_t* glow = cairo_pattern_create_radial(g.centre.x, g.centre.y - g.radius * 0.2, 0,
                                                        g.centre.x, g.centre.y, g.radius);
    AddStop(glow, 0, Mix(palette::kHintIce, palette::kWhite, 0.6));
    AddStop(glow, 0.5, palette::kHintIce);
    AddStop(glow, 1, palette::kHintIce);
    cairo_set_source(cr, glow);
    cairo_pattern_destroy(glow);
    cell(cr);
    cairo_fill(cr);
    PaintInnerShadow(canvas, cell, {0, 0}, g.radius * 0.12, {palette::kWhite, 0.75});
    SetSource(cr, palette::kWhite, 0.9);
    cairo_set_line_width(cr, g.radius * 0.07);
    CellShape(g, 0.55)(cr);
    cairo_stroke(cr);
}

// A soft icy glow reaching past a cell's edge: drawn behind each cell of the
// hinted piece in the tray, it rims the piece while the hint runs.
void PaintHintHalo(const Canvas& canvas) {
    const CellGeometry g = Geometry(canvas);
    PaintShadow(canvas, CellShape(g, 0.78), {0, 0}, g.radius * 0.06, {palette::kHintIce, 1});
}

void PaintTrayOutlineCell(const Canvas& canvas) {
    const CellGeometry g = Geometry(canvas);
    cairo_t* cr = canvas.Cr();
    cairo_push_group(cr);
    PaintSunkenFace(canvas, CellShape(g), palette::kSlate);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.55);
    SetSource(cr, palette::kIndigoLight, 0.8);
    cairo_set_line_width(cr, g.radius * 0.035);
    CellShape(g, 0.98)(cr);
    cairo_stroke(cr);
}

}  // namespace art
