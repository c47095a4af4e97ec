/*
 * Paints the images of the level grid, one function to an image. The cell and its markers are
 * separate images meant to be stacked, so they take their geometry from LevelTile, which depends
 * on the canvas alone: on canvases of equal size they line up, and a change there moves them
 * together. Page buttons and badges go through a small shared helper that varies the icon, or the
 * difficulty and label.
 */
#include "LevelArt.h"

#include "Backdrop.h"
#include "Difficulty.h"
#include "Effects.h"
#include "Font.h"
#include "Palette.h"
#include "Widgets.h"

namespace art {

namespace {

// The tile all three markers are drawn over; they share its outline.
struct Tile {
    // The lit face alone; the lip lies below it, so the whole tile is face.height + lip high.
    Box face;
    double radius, lip;
};

Tile LevelTile(const Canvas& canvas) {
    const Box outer = InsetBox(canvas, 0.08);
    // The lip is taken out of the inset box, not added to it: a box 100 high gives a face of 94
    // and a lip of 6.
    const double lip = outer.height * 0.06;
    return {{outer.x, outer.y, outer.width, outer.height - lip}, outer.width * 0.22, lip};
}

PathFn TileShape(const Tile& t) {
    return RectShape(t.face.x, t.face.y, t.face.width, t.face.height, t.radius);
}

void PaintPageButton(const Canvas& canvas, Icon icon) {
    PaintIconButton(canvas,
                    {FaceForm::RoundedSquare, palette::kIndigoLight, icon, palette::kCream});
}

void PaintBadge(const Canvas& canvas, Difficulty difficulty, const char* label) {
    const Box free = PaintDifficultyFace(canvas, difficulty);
    // The label sits slightly left of the middle of the free box: 94 from its left edge if the box
    // is 200 wide.
    const Point centre{free.x + free.width * 0.47, free.y + free.height / 2};
    const PathFn text = [=](cairo_t* cr) {
        // The closure holds the label's pointer, not its text, so the characters must live until
        // PaintInk is done; string literals do.
        CentredTextPath(cr, label, centre, free.height * 0.56);
    };
    PaintInk(canvas, text, palette::kWhite, DifficultyColour(difficulty));
}

}  // namespace

void PaintLevelBackground(const Canvas& canvas) {
    PaintBackdrop(canvas, {.top = palette::kIndigo,
                           .bottom = palette::kNavyDeep,
                           .lightAt = {0.5, 0.05},
                           .light = palette::kSky,
                           .lightAlpha = 0.2});
}

void PaintLevelCell(const Canvas& canvas) {
    const Tile t = LevelTile(canvas);
    PaintRaisedFace(canvas, TileShape(t), {palette::kIndigoLight, t.lip, t.lip * 0.9});
}

// A gold badge with a check in the tile's upper right corner.
void PaintDoneMarker(const Canvas& canvas) {
    const Tile t = LevelTile(canvas);
    const double r = t.face.width * 0.17;
    // The centre is 0.7r in from the corner, so the badge overhangs the tile by 0.3r at the top
    // and right and needs the margin LevelTile leaves there.
    const Point c{t.face.x + t.face.width - r * 0.7, t.face.y + r * 0.7};
    PaintRaisedFace(canvas, CircleShape(c, r), {palette::kGold, r * 0.12, r * 0.3});
    PaintInk(canvas, IconShape(Icon::Check, {c.x, c.y - r * 0.06}, r * 0.6), palette::kWhite,
             palette::kAmber);
}

// A warm glowing rim around the tile: the level to play next.
void PaintCurrentMarker(const Canvas& canvas) {
    const Tile t = LevelTile(canvas);
    // The rim's path runs this far outside the tile, lip included. Its corner radius grows by the
    // same amount, which keeps the corners concentric with the tile's.
    const double grow = t.lip * 0.75;
    const PathFn rim = [=](cairo_t* cr) {
        RoundedRect(cr, t.face.x - grow, t.face.y - grow, t.face.width + 2 * grow,
                    t.face.height + t.lip + 2 * grow, t.radius + grow);
    };
    cairo_t* cr = canvas.Cr();
    // The group is needed because the clearing below would otherwise also erase what the canvas
    // already holds.
    cairo_push_group(cr);
    PaintShadow(canvas, rim, {0, 0}, grow * 0.8, {palette::kGold, 0.9});
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    // Removes the glow from the tile's area, leaving it outside. The face and a copy moved down by
    // the lip together cover the tile with its underside.
    TileShape(t)(cr);
    RoundedRect(cr, t.face.x, t.face.y + t.lip, t.face.width, t.face.height, t.radius);
    cairo_fill(cr);
    // Still set to clear, the stroke would erase instead of draw. It is 0.6 grow wide around the
    // path, so it covers 0.7 to 1.3 grow from the tile's edge and does not touch the tile. Popping
    // the group restores operator and line width.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_set_line_width(cr, grow * 0.6);
    SetSource(cr, Lighter(palette::kGold, 0.3));
    rim(cr);
    cairo_stroke(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

// Dims the whole tile; the padlock (PaintPadlock) stands over it on its own.
void PaintLockMarker(const Canvas& canvas) {
    const Tile t = LevelTile(canvas);
    cairo_t* cr = canvas.Cr();
    SetSource(cr, palette::kNavyDeep, 0.62);
    // One rectangle spans face and lip, so the two are dimmed evenly with no doubled alpha where
    // they meet.
    RoundedRect(cr, t.face.x, t.face.y, t.face.width, t.face.height + t.lip, t.radius);
    cairo_fill(cr);
}

// The padlock in the middle of a tile the size of the lock marker's.
void PaintPadlock(const Canvas& canvas) {
    const Tile t = LevelTile(canvas);
    // Centred on the face without the lip, so it sits a little above the middle of the whole tile.
    const Point c{t.face.x + t.face.width / 2, t.face.y + t.face.height / 2};
    PaintInk(canvas, IconShape(Icon::Padlock, c, t.face.width * 0.24),
             Mix(palette::kCream, palette::kIndigoLight, 0.35), palette::kNavy);
}

void PaintLeftButton(const Canvas& canvas) { PaintPageButton(canvas, Icon::ChevronLeft); }
void PaintFarLeftButton(const Canvas& canvas) { PaintPageButton(canvas, Icon::DoubleChevronLeft); }
void PaintRightButton(const Canvas& canvas) { PaintPageButton(canvas, Icon::ChevronRight); }
void PaintFarRightButton(const Canvas& canvas) {
    PaintPageButton(canvas, Icon::DoubleChevronRight);
}

void PaintEasyBadge(const Canvas& canvas) { PaintBadge(canvas, Difficulty::Easy, "EASY"); }
void PaintHardBadge(const Canvas& canvas) { PaintBadge(canvas, Difficulty::Hard, "HARD"); }

// White across its length, soft across its width; the line renderer tints it.
void PaintSoftLine(const Canvas& canvas) {
    cairo_t* cr = canvas.Cr();
    const double h = canvas.Height();
    cairo_pattern_t* across = cairo_pattern_create_linear(0, 0, 0, h);
    // The stops differ in alpha alone, so the line fades without changing colour; a quarter of the
    // way down it is half opaque.
    AddStop(across, 0, palette::kWhite, 0);
    AddStop(across, 0.5, palette::kWhite, 1);
    AddStop(across, 1, palette::kWhite, 0);
    cairo_set_source(cr, across);
    // The context keeps its own reference to the source, so ours can be released before painting.
    cairo_pattern_destroy(across);
    cairo_paint(cr);
}

}  // namespace art
