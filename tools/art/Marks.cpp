/*
 * Builds the outlines of the marks for MarkShape, whose callable adds the chosen one to the
 * current path and leaves filling to the caller. Sizes are fractions of r, and angles grow
 * clockwise because y points down. Solid strokes may overlap as long as they wind alike, while
 * Ring, HexRing and Crescent get their open part from an edge that runs the opposite way.
 */
#include "Marks.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace art {

namespace {

constexpr double kPi = std::numbers::pi;

// Centre, length and thickness are measured in the bar's own rotated frame. Cairo transforms
// points as they are added and its save and restore leave the path alone, so the bar stays in
// place after the restore.
void Bar(cairo_t* cr, Point c, double length, double thickness, double angle) {
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, angle);
    RoundedRect(cr, -length / 2, -thickness / 2, length, thickness, thickness * 0.3);
    cairo_restore(cr);
}

void Ring(cairo_t* cr, Point c, double outer, double inner) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, c.x, c.y, outer, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    // Runs against the outer circle, which makes the middle a hole under the nonzero winding rule.
    cairo_arc_negative(cr, c.x, c.y, inner, 2 * kPi, 0);
    cairo_close_path(cr);
}

void HexRing(cairo_t* cr, Point c, double r) {
    std::vector<Point> outer, inner;
    for (int i = 0; i < 6; ++i) {
        const double a = -kPi / 2 + kPi / 3 * i;
        outer.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
        // Inserting at the front reverses the order, so the inner hexagon winds against the outer
        // one and is cut out. With push_back the mark would be a solid hexagon.
        inner.insert(inner.begin(),
                     Point{c.x + r * 0.52 * std::cos(a), c.y + r * 0.52 * std::sin(a)});
    }
    RoundedPolygon(cr, outer, r * 0.2);
    RoundedPolygon(cr, inner, r * 0.1);
}

void Heart(cairo_t* cr, Point c, double r) {
    const double top = c.y - r * 0.45, bottom = c.y + r * 0.85;
    // Starts at the lower tip and goes up the left side, over both lobes and down the right. The
    // notch and the widest points share the height top; the control points near -r are not
    // reached, and the lobes peak at about -0.88r.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, c.x, bottom);
    cairo_curve_to(cr, c.x - r * 0.35, bottom - r * 0.35, c.x - r * 1.05, c.y + r * 0.1,
                   c.x - r * 0.95, top);
    cairo_curve_to(cr, c.x - r * 0.85, c.y - r * 1.05, c.x - r * 0.1, c.y - r * 1.0, c.x, top);
    cairo_curve_to(cr, c.x + r * 0.1, c.y - r * 1.0, c.x + r * 0.85, c.y - r * 1.05, c.x + r * 0.95,
                   top);
    cairo_curve_to(cr, c.x + r * 1.05, c.y + r * 0.1, c.x + r * 0.35, bottom - r * 0.35, c.x,
                   bottom);
    cairo_close_path(cr);
}

// The outer disc minus a disc shifted towards the upper right.
void Crescent(cairo_t* cr, Point c, double r) {
    const double cutR = r * 0.82, cutX = r * 0.55, cutY = -r * 0.3;
    const double d = std::hypot(cutX, cutY);
    // Distance from the centre, along the line between both centres, to the chord through the two
    // points where the circles cross. For r = 1, d is about 0.63 and along about 0.57, so half is
    // about 55 degrees.
    const double along = (d * d + r * r - cutR * cutR) / (2 * d);
    const double half = std::acos(along / r), axis = std::atan2(cutY, cutX);
    // The same crossing points seen from the cut disc's centre. The chord lies slightly on the
    // near side of that centre, so along - d is negative (about -0.05r) and atan2 gives about 94
    // degrees; an arcsine would lose the part beyond 90.
    const double cutHalf = std::atan2(r * std::sin(half), along - d);
    cairo_new_sub_path(cr);
    // Takes the long way round, about 250 degrees, away from the cut.
    cairo_arc(cr, c.x, c.y, r, axis + half, axis - half + 2 * kPi);
    // Goes back counterclockwise along the part of the cut circle that lies inside the disc,
    // ending where the outer arc began.
    cairo_arc_negative(cr, c.x + cutX, c.y + cutY, cutR, axis - cutHalf, axis + cutHalf);
    cairo_close_path(cr);
}

void Wave(cairo_t* cr, Point c, double r) {
    constexpr int kSteps = 48;
    const double thickness = r * 0.5, amplitude = r * 0.34;
    std::vector<Point> band;
    // Side 0 walks the upper edge from left to right and side 1 the lower edge back, giving one
    // closed outline of 2 * 49 = 98 points.
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i <= kSteps; ++i) {
            const double t = side == 0 ? i / double(kSteps) : 1 - i / double(kSteps);
            const double x = c.x - r + 2 * r * t;
            const double y = c.y + amplitude * std::sin(t * 2 * kPi);
            // The edges are shifted vertically, not at right angles to the curve, so the band
            // thins where it is steep: from 0.5r at the crests to about 0.34r at the centre.
            band.push_back({x, y + (side == 0 ? -thickness : thickness) / 2});
        }
    }
    RoundedPolygon(cr, band, thickness * 0.4);
}

void Chevron(cairo_t* cr, Point c, double r) {
    const Point line[] = {
        {c.x - r * 0.9, c.y + r * 0.4}, {c.x, c.y - r * 0.45}, {c.x + r * 0.9, c.y + r * 0.4}};
    RoundedPolygon(cr, ThickPolyline(line, r * 0.5), r * 0.15);
}

void Stripes(cairo_t* cr, Point c, double r) {
    const double gap = r * 0.62, thickness = r * 0.36;
    for (int i = -1; i <= 1; ++i) {
        const double length = i == 0 ? r * 2 : r * 1.45;
        // Steps along the diagonal at right angles to the bars. Centres are 0.62r apart and bars
        // 0.36r thick, which leaves 0.26r clear; the outer two are shorter because the circle
        // narrows away from its middle.
        const Point at{c.x + i * gap * std::cos(kPi / 4), c.y + i * gap * std::sin(kPi / 4)};
        Bar(cr, at, length, thickness, -kPi / 4);
    }
}

void ThreeDots(cairo_t* cr, Point c, double r) {
    for (int i = 0; i < 3; ++i) {
        const double a = -kPi / 2 + 2 * kPi / 3 * i;
        // The trio reaches 0.94r above its centre but only 0.65r below it, so it is moved down by
        // 0.08r for balance.
        Circle(cr, {c.x + r * 0.58 * std::cos(a), c.y + r * 0.58 * std::sin(a) + r * 0.08},
               r * 0.36);
    }
}

}  // namespace

// Copies its arguments into the callable, which can therefore outlive this call. Each Mark has a
// case and there is no default, so a new mark needs one here.
PathFn MarkShape(Mark mark, Point c, double r) {
    return [=](cairo_t* cr) {
        switch (mark) {
            case Mark::Heart:
                return Heart(cr, c, r);
            case Mark::Triangle:
                // A triangle standing on its base reaches twice as far above its centre as below.
                // Lowering it by 0.15r puts the unrounded outline between -0.9r and about 0.68r.
                return RegularPolygon(cr, {c.x, c.y + r * 0.15}, r * 1.05, 3, -kPi / 2, r * 0.25);
            case Mark::Star:
                return StarPolygon(cr, {c.x, c.y + r * 0.05}, r * 1.1, r * 0.5, 5, r * 0.1);
            case Mark::Ring:
                return Ring(cr, c, r * 0.9, r * 0.5);
            case Mark::Plus:
                // Rotation does not change a bar's winding, so the square where the two bars cross
                // stays filled; the saltire relies on the same.
                Bar(cr, c, r * 1.9, r * 0.6, 0);
                return Bar(cr, c, r * 1.9, r * 0.6, kPi / 2);
            case Mark::Wave:
                return Wave(cr, c, r);
            case Mark::Dot:
                return Circle(cr, c, r * 0.72);
            case Mark::Square:
                return RoundedRect(cr, c.x - r * 0.7, c.y - r * 0.7, r * 1.4, r * 1.4, r * 0.22);
            case Mark::Crescent:
                return Crescent(cr, c, r * 0.95);
            case Mark::Diamond:
                return RegularPolygon(cr, c, r * 1.0, 4, -kPi / 2, r * 0.15);
            case Mark::Saltire:
                Bar(cr, c, r * 2, r * 0.5, kPi / 4);
                return Bar(cr, c, r * 2, r * 0.5, -kPi / 4);
            case Mark::HexRing:
                return HexRing(cr, c, r);
            case Mark::Stripes:
                return Stripes(cr, c, r);
            case Mark::ThreeDots:
                return ThreeDots(cr, c, r);
            case Mark::Chevron:
                return Chevron(cr, c, r);
        }
    };
}

}  // namespace art
