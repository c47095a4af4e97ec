#include "AdsArt.h"

#include <algorithm>

#include "Effects.h"
#include "Font.h"
#include "Palette.h"

namespace art {

namespace {

void FillText(cairo_t* cr, const char* text, Point centre, double size, Rgb colour) {
    SetSource(cr, colour);
    CentredTextPath(cr, text, centre, size);
    cairo_fill(cr);
}

void DashedFrame(cairo_t* cr, double x, double y, double w, double h, double radius, double width) {
    const double dash[] = {width * 3, width * 2};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, width);
    SetSource(cr, palette::kAdInk, 0.6);
    RoundedRect(cr, x, y, w, h, radius);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

// A framed picture of a sun over hills: "an image goes here".
void PicturePlaceholder(cairo_t* cr, Point c, double size) {
    const double x = c.x - size / 2, y = c.y - size * 0.38, h = size * 0.76;
    SetSource(cr, Mix(palette::kAdPaper, palette::kAdInk, 0.12));
    RoundedRect(cr, x, y, size, h, size * 0.06);
    cairo_fill(cr);
    SetSource(cr, Mix(palette::kAdPaper, palette::kAdInk, 0.45));
    Circle(cr, {x + size * 0.72, y + h * 0.3}, size * 0.09);
    cairo_fill(cr);
    const Point hills[] = {{x + size * 0.1, y + h * 0.88},
                           {x + size * 0.38, y + h * 0.42},
                           {x + size * 0.58, y + h * 0.68},
                           {x + size * 0.7, y + h * 0.56},
                           {x + size * 0.9, y + h * 0.88}};
    RoundedPolygon(cr, hills, size * 0.03);
    cairo_fill(cr);
}

}  // namespace

void PaintAdBanner(const Canvas& canvas) {
    cairo_t* cr = canvas.Cr();
    const double w = canvas.Width(), h = canvas.Height();
    SetVerticalGradient(cr, 0, {palette::kWhite}, h, {palette::kAdPaper});
    cairo_paint(cr);
    DashedFrame(cr, h * 0.08, h * 0.08, w - h * 0.16, h * 0.84, h * 0.12, h * 0.02);
    SetSource(cr, palette::kAdInk);
    RoundedRect(cr, h * 0.22, h * 0.3, h * 0.5, h * 0.4, h * 0.08);
    cairo_fill(cr);
    FillText(cr, "AD", {h * 0.47, h * 0.5}, h * 0.26, palette::kWhite);
    FillText(cr, "Advertisement", {w / 2, h / 2}, h * 0.3, palette::kAdInk);
}

void PaintAdInterstitial(const Canvas& canvas) {
    cairo_t* cr = canvas.Cr();
    const double w = canvas.Width(), h = canvas.Height();
    SetSource(cr, palette::kNavyDeep, 0.92);
    cairo_paint(cr);
    const double cardX = w * 0.08, cardY = h * 0.14, cardW = w * 0.84, cardH = h * 0.72;
    SetVerticalGradient(cr, cardY, {palette::kWhite}, cardY + cardH, {palette::kAdPaper});
    RoundedRect(cr, cardX, cardY, cardW, cardH, w * 0.05);
    cairo_fill(cr);
    DashedFrame(cr, cardX + w * 0.03, cardY + w * 0.03, cardW - w * 0.06, cardH - w * 0.06,
                w * 0.035, w * 0.006);
    FillText(cr, "Advertisement", {w / 2, cardY + cardH * 0.14}, w * 0.085, palette::kAdInk);
    PicturePlaceholder(cr, {w / 2, cardY + cardH * 0.5}, cardW * 0.62);
    FillText(cr, "tap to close", {w / 2, cardY + cardH * 0.86}, w * 0.055,
             Mix(palette::kAdInk, palette::kAdPaper, 0.2));
    const Point close{cardX + cardW - w * 0.02, cardY + w * 0.02};
    SetSource(cr, palette::kAdInk);
    Circle(cr, close, w * 0.045);
    cairo_fill(cr);
    FillText(cr, "\u00D7", close, w * 0.075, palette::kWhite);
}

void PaintWhite(const Canvas& canvas) {
    SetSource(canvas.Cr(), palette::kWhite);
    cairo_paint(canvas.Cr());
}

}  // namespace art
