/*
 * Paints the main menu's images, mostly by passing colours, icons and proportions to shared
 * painters. The titles and the moon are built up here in layers, where later layers cover earlier
 * ones, so the order of calls matters. A title is a lowered dark and coral copy of the letters
 * with the gold face over it; the moon is a disc, then its craters, then an inner shadow. Sizes
 * are fractions of the canvas or of the text's em size.
 */
#include "MenuArt.h"

#include "Backdrop.h"
#include "Difficulty.h"
#include "Effects.h"
#include "Font.h"
#include "Palette.h"
#include "Widgets.h"

namespace art {

namespace {

PathFn TextShape(const char* text, Point centre, double size) {
    return [=](cairo_t* cr) { CentredTextPath(cr, text, centre, size); };
}

// The letters' dark outline and deeper warm side, showing below the face.
void PaintTitleSide(const Canvas& canvas, const PathFn& lowered, double size) {
    cairo_t* cr = canvas.Cr();
    // Three layers of the same lowered letters, back to front: shadow, outline, side.
    PaintShadow(canvas, lowered, {0, size * 0.06}, size * 0.08, {palette::kNavyDeep, 0.8});
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetSource(cr, palette::kInk);
    // A stroke is centred on its path, so half of this width, 0.09 of the size, shows outside the
    // letters; the fill that follows covers the inner half.
    cairo_set_line_width(cr, size * 0.18);
    lowered(cr);
    cairo_stroke(cr);
    SetSource(cr, Darker(palette::kCoral, 0.25));
    lowered(cr);
    cairo_fill(cr);
}

// Gold face lit from above like every other face.
void PaintTitleFace(const Canvas& canvas, const PathFn& letters) {
    cairo_t* cr = canvas.Cr();
    // The gradients need the letters' real top and bottom, which depend on the glyphs and not just
    // on the em size.
    const Box box = ShapeBox(cr, letters);
    SetVerticalGradient(cr, box.y, {Lighter(palette::kGold, 0.35)}, box.y + box.height,
                        {palette::kAmber});
    letters(cr);
    cairo_fill(cr);
    // The clip holds the highlight inside the letters. A clip can only shrink, so save and restore
    // are what free the canvas for later drawing.
    cairo_save(cr);
    letters(cr);
    cairo_clip(cr);
    // Past its last stop a cairo gradient keeps that stop's value, so the letters below 45% of
    // their height get no highlight.
    SetVerticalGradient(cr, box.y, {palette::kWhite, 0.5}, box.y + box.height * 0.45,
                        {palette::kWhite, 0});
    cairo_paint(cr);
    cairo_restore(cr);
}

void PaintTitle(const Canvas& canvas, const char* text, double size) {
    const Point centre{canvas.Width() / 2.0, canvas.Height() * 0.47};
    // The side goes first and the face last. At size 100 the side is 6 lower and its outline
    // reaches 9 further, so dark shows 3 above the face's top edge, and below it come 6 of coral
    // and then 9 of dark.
    PaintTitleSide(canvas, TextShape(text, {centre.x, centre.y + size * 0.06}, size), size);
    PaintTitleFace(canvas, TextShape(text, centre, size));
}

void PaintCrater(cairo_t* cr, Point c, double r) {
    SetSource(cr, Darker(palette::kCream, 0.18), 0.55);
    Circle(cr, c, r);
    cairo_fill(cr);
    SetSource(cr, palette::kWhite, 0.35);
    cairo_set_line_width(cr, r * 0.18);
    // The angles pass through a quarter turn, which is straight down on screen, so the light falls
    // on the crater's lower rim. The fill has emptied the path, so no line leads to the arc's
    // start.
    cairo_arc(cr, c.x, c.y, r * 0.92, 0.2, 2.6);
    cairo_stroke(cr);
}

}  // namespace

void PaintMenuBackground(const Canvas& canvas) {
    PaintBackdrop(canvas, {.top = palette::kNavyDeep,
                           .bottom = palette::kIndigo,
                           .lightAt = {0.5, 0.95},
                           .light = palette::kCoral,
                           .lightAlpha = 0.22});
}

// The menu's camera shows the backdrop's middle 1376 nominal rows on every screen; the stars
// above and below them are never seen.
void PaintMenuStars(const Canvas& canvas) {
    // The last argument is half of what the layer lacks of 2340 rows: 482 for a layer 1376 high.
    // Dividing by 2.0 keeps the half when the difference is odd.
    PaintStarField(canvas, 140, 2340, (2340 - canvas.Height()) / 2.0);
}

void PaintEnglishTitle(const Canvas& canvas) {
    PaintTitle(canvas, "hexfill", canvas.Height() * 0.62);
}

void PaintChineseTitle(const Canvas& canvas) {
    // These characters fill more of their em than Latin letters, so the em is smaller: 100 on a
    // canvas 200 high, against 124 for the English title. The source must be compiled as UTF-8,
    // which CentredTextPath takes.
    PaintTitle(canvas, "六角拼图", canvas.Height() * 0.5);
}

// The box returned for a label is dropped in both play buttons, so no text is painted on them.
void PaintEasyButton(const Canvas& canvas) { PaintDifficultyFace(canvas, Difficulty::Easy); }

void PaintHardButton(const Canvas& canvas) { PaintDifficultyFace(canvas, Difficulty::Hard); }

void PaintDailyButton(const Canvas& canvas) {
    PaintPillFace(canvas, palette::kAmber, [](Point c, double r) { return StarShape(c, r); });
}

void PaintHelpButton(const Canvas& canvas) {
    PaintIconButton(canvas,
                    {FaceForm::Hexagon, palette::kIndigoLight, Icon::Help, palette::kCream});
}

// The two sound buttons differ in their icon alone, and both icons place the speaker alike, so
// swapping the images changes just the waves and the cross.
void PaintSoundOnButton(const Canvas& canvas) {
    PaintIconButton(canvas,
                    {FaceForm::Circle, palette::kIndigoLight, Icon::SoundOn, palette::kCream});
}

void PaintSoundOffButton(const Canvas& canvas) {
    PaintIconButton(canvas,
                    {FaceForm::Circle, palette::kIndigoLight, Icon::SoundOff, palette::kCream});
}

// A card with a lighter header band; the scene writes the title and the rules on it.
void PaintHelpPanel(const Canvas& canvas) {
    const double w = canvas.Width(), h = canvas.Height();
    const Box card{w * 0.04, h * 0.03, w * 0.92, h * 0.94};
    const double radius = w * 0.08;
    PaintCard(canvas, card, radius, palette::kIndigo);
    cairo_t* cr = canvas.Cr();
    // The band keeps the same distance from the card's top and sides. With w 1000 the card spans
    // 40 to 960 and the inset is 40, so the band spans 80 to 920.
    const double inset = radius * 0.5;
    SetSource(cr, palette::kIndigoLight, 0.45);
    RoundedRect(cr, card.x + inset, card.y + inset, card.width - 2 * inset, h * 0.12, radius * 0.6);
    cairo_fill(cr);
}

// A full cream moon with soft craters; its warm halo is a layer of its own.
void PaintMoon(const Canvas& canvas) {
    const Point c{canvas.Width() / 2.0, canvas.Height() / 2.0};
    const double r = canvas.Width() * 0.3;
    cairo_t* cr = canvas.Cr();
    cairo_pattern_t* face =
        cairo_pattern_create_radial(c.x - r * 0.3, c.y - r * 0.35, r * 0.1, c.x, c.y, r);
    AddStop(face, 0, Lighter(palette::kCream, 0.5));
    AddStop(face, 1, Mix(palette::kCream, palette::kGold, 0.35));
    cairo_set_source(cr, face);
    cairo_pattern_destroy(face);
    Circle(cr, c, r);
    cairo_fill(cr);
    PaintCrater(cr, {c.x - r * 0.35, c.y - r * 0.2}, r * 0.18);
    PaintCrater(cr, {c.x + r * 0.3, c.y + r * 0.3}, r * 0.24);
    PaintCrater(cr, {c.x + r * 0.25, c.y - r * 0.45}, r * 0.1);
    PaintCrater(cr, {c.x - r * 0.2, c.y + r * 0.55}, r * 0.09);
    // Painted after the craters so that the shadow tints them along with the disc.
    PaintInnerShadow(canvas, CircleShape(c, r), {r * 0.12, r * 0.12}, r * 0.25,
                     {palette::kAmber, 0.45});
}

void PaintMoonHalo(const Canvas& canvas) {
    const Point c{canvas.Width() / 2.0, canvas.Height() / 2.0};
    // The same centre and radius as in PaintMoon; change them together or the halo slips from the
    // moon. The radius leaves 0.2 of the width on either side for the light to fade.
    const double r = canvas.Width() * 0.3;
    PaintShadow(canvas, CircleShape(c, r * 1.05), {0, 0}, r * 0.45, {palette::kGold, 0.55});
}

}  // namespace art
