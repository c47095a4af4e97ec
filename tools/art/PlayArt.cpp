/*
 * Paints the images of the play screen: backdrop, completion panel with its glow and record badge,
 * buttons and top bar. Shared painters do the faces and icons, while the glow and the bar are
 * drawn directly with cairo. Layers go from back to front, so a medal or badge is painted after
 * what it sits on. The hint count is not part of its button's image.
 */
#include "PlayArt.h"

#include <cmath>
#include <numbers>

#include "Backdrop.h"
#include "Effects.h"
#include "Font.h"
#include "Palette.h"
#include "Widgets.h"

namespace art {

namespace {

constexpr double kPi = std::numbers::pi;

// A gold hexagon medal standing on the card's top edge.
void PaintMedal(const Canvas& canvas, Point centre, double radius) {
    PaintRaisedFace(canvas, HexagonShape(centre, radius, radius * 0.2),
                    {palette::kGold, radius * 0.1, radius * 0.25});
    PaintInk(canvas, StarShape(centre, radius * 0.55), palette::kWhite, palette::kAmber);
}

PathFn RaysShape(Point c, double reach, int count, double width) {
    // A filled wedge for each ray, starting at angle 0. Wedges stay apart as long as width is
    // below 2 pi / count.
    return [=](cairo_t* cr) {
        for (int i = 0; i < count; ++i) {
            const double a = 2 * kPi * i / count;
            // Moving to the centre starts a new wedge; the arc then adds the side leading out, and
            // closing adds the one leading back.
            cairo_move_to(cr, c.x, c.y);
            cairo_arc(cr, c.x, c.y, reach, a - width / 2, a + width / 2);
            cairo_close_path(cr);
        }
    };
}

}  // namespace

void PaintPlayBackground(const Canvas& canvas) {
    PaintBackdrop(canvas, {.top = palette::kNavy,
                           .bottom = palette::kNavyDeep,
                           .lightAt = {0.5, 0.3},
                           .light = palette::kIndigoLight,
                           .lightAlpha = 0.35});
}

void PaintCompletionPanel(const Canvas& canvas) {
    const double w = canvas.Width(), h = canvas.Height();
    const Box card{w * 0.04, h * 0.13, w * 0.92, h * 0.82};
    PaintCard(canvas, card, h * 0.09, palette::kIndigo);
    // The card starts at 0.13h to leave room for the medal. With h 1000 the medal's centre is at
    // 135 and its radius 115, so it reaches up to about 20 and down to about 250, over the card.
    PaintMedal(canvas, {w / 2, card.y + h * 0.005}, h * 0.115);
}

// A gold pill saying "NEW BEST", shown on the panel when a record is beaten.
void PaintNewBestBadge(const Canvas& canvas) {
    const Box box = InsetBox(canvas, 0.12);
    const double lip = box.height * 0.08;
    PaintRaisedFace(canvas, RectShape(box.x, box.y, box.width, box.height - lip, box.height / 2),
                    {palette::kGold, lip, box.height * 0.12});
    // Text is centred and sized by the face without its lip: in a box 100 high the face is 92, so
    // the centre is 46 down and the em size about 51.5.
    const Point centre{box.x + box.width / 2, box.y + (box.height - lip) / 2};
    const PathFn text = [=](cairo_t* cr) {
        CentredTextPath(cr, "NEW BEST", centre, (box.height - lip) * 0.56);
    };
    PaintInk(canvas, text, palette::kInk, palette::kGold);
}

// The panel's four buttons share one form and icon colour and differ in face colour and icon.
void PaintHomeButton(const Canvas& canvas) {
    PaintIconButton(canvas, {FaceForm::RoundedSquare, palette::kSky, Icon::Home, palette::kCream});
}

void PaintShareButton(const Canvas& canvas) {
    PaintIconButton(canvas,
                    {FaceForm::RoundedSquare, palette::kAmber, Icon::Share, palette::kCream});
}

void PaintNextButton(const Canvas& canvas) {
    PaintIconButton(canvas,
                    {FaceForm::RoundedSquare, palette::kCoral, Icon::ArrowNext, palette::kCream});
}

void PaintAgainButton(const Canvas& canvas) {
    PaintIconButton(canvas,
                    {FaceForm::RoundedSquare, palette::kTeal, Icon::Again, palette::kCream});
}

// Soft warm rays fading outwards; the scene turns it slowly behind the panel.
void PaintPanelGlow(const Canvas& canvas) {
    cairo_t* cr = canvas.Cr();
    const Point c{canvas.Width() / 2.0, canvas.Height() / 2.0};
    const double reach = canvas.Width() / 2.0;
    // The group collects the rays as a mask: its alpha counts, its white does not. Colour comes
    // from the gradient below.
    cairo_push_group(cr);
    // Fourteen rays of pi / 14 leave gaps as wide as themselves, about 12.9 degrees.
    PaintShadow(canvas, RaysShape(c, reach, 14, kPi / 14), {0, 0}, reach * 0.05,
                {palette::kWhite, 1});
    // A soft disc fills the hub, where the rays narrow to a point.
    PaintShadow(canvas, CircleShape(c, reach * 0.3), {0, 0}, reach * 0.3, {palette::kWhite, 1});
    cairo_pattern_t* rays = cairo_pop_group(cr);
    cairo_pattern_t* fade = cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, reach);
    AddStop(fade, 0, palette::kGlowCore, 0.85);
    AddStop(fade, 0.3, palette::kGold, 0.5);
    AddStop(fade, 0.75, palette::kAmber, 0.15);
    // Fully transparent at half the canvas width, so the glow ends in a circle and no side edge
    // shows as the image turns.
    AddStop(fade, 1, palette::kAmber, 0);
    cairo_set_source(cr, fade);
    // Multiplies the gradient's alpha by the mask's: where a ray is opaque the glow has the
    // gradient's strength, and between rays it vanishes.
    cairo_mask(cr, rays);
    // A popped group belongs to the caller, as does a created gradient, so both are released here,
    // after their last use.
    cairo_pattern_destroy(rays);
    cairo_pattern_destroy(fade);
}

// The count of hints left sits on a gold badge in the lower right corner,
// where the scene puts the count's label (its centre 0.815 of the way across and down).
void PaintHintButton(const Canvas& canvas) {
    PaintIconButton(canvas, {FaceForm::Hexagon, palette::kIndigoLight, Icon::Bulb, palette::kGold});
    const double side = canvas.Width();
    const double r = side * 0.17;
    // Painted over the button. On a canvas 200 square the centre is at 163, 163 and the radius is
    // 34, so the circle's right edge is at 197. Moving the centre would part the badge from the
    // scene's label.
    const Point c{side * 0.815, canvas.Height() * 0.815};
    PaintRaisedFace(canvas, CircleShape(c, r), {palette::kGold, r * 0.12, r * 0.3});
}

void PaintBackButton(const Canvas& canvas) {
    PaintIconButton(canvas,
                    {FaceForm::Hexagon, palette::kIndigoLight, Icon::ArrowBack, palette::kCream});
}

void PaintHudBar(const Canvas& canvas) {
    const double w = canvas.Width(), h = canvas.Height();
    const double radius = h * 0.3;
    cairo_t* cr = canvas.Cr();
    const PathFn bar = [=](cairo_t* c) {
        // The bar starts one radius above the canvas, so its upper corners are cut off and just
        // the lower ones look round. With h 100 it runs from -30 to 86, and the 14 rows beneath
        // are left for the shadow.
        RoundedRect(c, 0, -radius, w, h * 0.86 + radius, radius);
    };
    PaintShadow(canvas, bar, {0, h * 0.04}, h * 0.08, {palette::kNavyDeep, 0.7});
    SetVerticalGradient(cr, 0, {palette::kIndigo, 0.96}, h * 0.86, {palette::kNavy, 0.96});
    bar(cr);
    cairo_fill(cr);
    SetSource(cr, palette::kGold, 0.5);
    cairo_set_line_width(cr, h * 0.012);
    // Raised by half its width, so the gold line's lower edge meets the bar's bottom. It spans the
    // straight part between the rounded corners.
    cairo_move_to(cr, radius, h * 0.86 - h * 0.006);
    cairo_line_to(cr, w - radius, h * 0.86 - h * 0.006);
    cairo_stroke(cr);
}

}  // namespace art
