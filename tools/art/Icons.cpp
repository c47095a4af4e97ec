/*
 * Builds icon outlines as cairo paths and leaves the filling to the caller. IconShape packs icon,
 * centre and radius into a PathFn; called with a context, it runs one drawing function, which
 * appends sub-paths scaled by r to the current path. Overlaps rely on cairo's default non-zero
 * winding rule: parts wound the same way merge, and a part wound against them cuts a hole. With y
 * pointing down, an increasing cairo_arc runs clockwise on screen, and the solid parts have to
 * match it.
 */
#include "Icons.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "Font.h"

namespace art {

namespace {

constexpr double kPi = std::numbers::pi;

void Home(cairo_t* cr, Point c, double r) {
    const Point roof[] = {
        {c.x, c.y - r * 0.95}, {c.x + r * 1.0, c.y - r * 0.05}, {c.x - r * 1.0, c.y - r * 0.05}};
    RoundedPolygon(cr, roof, r * 0.14);
    RoundedRect(cr, c.x - r * 0.7, c.y - r * 0.25, r * 1.4, r * 1.1, r * 0.14);
    // The chimney's foot, at 0.3r above the centre, must stay below the roof's slope or a gap
    // would show; at the chimney's right side the slope is about 0.39r above the centre.
    RoundedRect(cr, c.x + r * 0.36, c.y - r * 0.8, r * 0.26, r * 0.5, r * 0.06);
}

// Home with its door cut out (reversed sub-path).
void HomeWithDoor(cairo_t* cr, Point c, double r) {
    Home(cr, c, r);
    // The door lies wholly below the roof's lower edge, where the walls are the one layer under
    // it. Over two layers wound alike, a single reversed path would leave a winding of 1 and the
    // door would stay filled. Its bottom meets the bottom of the walls at 0.85r.
    const double w = r * 0.36, top = c.y + r * 0.25, bottom = c.y + r * 0.85;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, c.x - w / 2, bottom);
    cairo_line_to(cr, c.x + w / 2, bottom);
    cairo_line_to(cr, c.x + w / 2, top + w / 2);
    cairo_arc_negative(cr, c.x, top + w / 2, w / 2, 0, -kPi);
    cairo_close_path(cr);
}

// Pointing right for direction 1, left for -1.
void Arrow(cairo_t* cr, Point c, double r, double direction) {
    const double shaft = r * 0.42, head = r * 1.0, d = r * direction;
    // The direction scales the x offsets alone, so -1 mirrors the arrow about c.x. That also
    // reverses its winding, which does not change how a single outline fills.
    const double tip = c.x + d * 0.95, neck = c.x + d * 0.05, tail = c.x - d * 0.9;
    const Point corners[] = {
        {tail, c.y - shaft / 2},   {neck, c.y - shaft / 2}, {neck, c.y - head * 0.85}, {tip, c.y},
        {neck, c.y + head * 0.85}, {neck, c.y + shaft / 2}, {tail, c.y + shaft / 2}};
    RoundedPolygon(cr, corners, r * 0.12);
}

// A ring open at the top whose clockwise end turns into an arrowhead: "play it again".
void Again(cairo_t* cr, Point c, double r) {
    const double outer = r * 0.88, inner = r * 0.5, mid = (outer + inner) / 2;
    // The ring runs clockwise from -54 to 216 degrees, leaving a quarter turn open at the top. The
    // arrowhead sits at the start angle: u points outwards there, and back is the tangent towards
    // smaller angles, into the opening.
    const double band = outer - inner, start = -kPi * 0.3, end = start + kPi * 1.5;
    const Point u{std::cos(start), std::sin(start)}, back{std::sin(start), -std::cos(start)};
    const auto at = [&](double radius, double behind) {
        return Point{c.x + u.x * radius + back.x * behind, c.y + u.y * radius + back.y * behind};
    };
    cairo_new_sub_path(cr);
    cairo_arc(cr, c.x, c.y, outer, start, end);
    cairo_arc_negative(cr, c.x, c.y, inner, end, start);
    // The inner arc has just ended at the start angle, so these points continue the outline and
    // closing it returns to the outer arc. The band is 0.38r wide, so the wings reach from 0.29r
    // to 1.09r and the tip lands almost straight above the centre, at about 0.84r.
    const Point wingIn = at(inner - band * 0.55, 0), tip = at(mid, band * 1.25);
    const Point wingOut = at(outer + band * 0.55, 0);
    cairo_line_to(cr, wingIn.x, wingIn.y);
    cairo_line_to(cr, tip.x, tip.y);
    cairo_line_to(cr, wingOut.x, wingOut.y);
    cairo_close_path(cr);
}

void Chevron(cairo_t* cr, Point c, double r, double direction) {
    const double w = r * 0.42 * direction, h = r * 0.8;
    const Point line[] = {{c.x - w, c.y - h}, {c.x + w, c.y}, {c.x - w, c.y + h}};
    RoundedPolygon(cr, ThickPolyline(line, r * 0.42), r * 0.16);
}

void DoubleChevron(cairo_t* cr, Point c, double r, double direction) {
    // Both halves take the same direction, so they wind alike; the offset's sign puts the leading
    // one on the side they point to.
    Chevron(cr, {c.x - r * 0.4 * direction, c.y}, r * 0.85, direction);
    Chevron(cr, {c.x + r * 0.4 * direction, c.y}, r * 0.85, direction);
}

void Bulb(cairo_t* cr, Point c, double r) {
    const double glassR = r * 0.62, glassY = c.y - r * 0.3;
    const double neckY = glassY + glassR * 0.86, neckW = r * 0.5;
    cairo_new_sub_path(cr);
    // The glass sweeps from lower left over the top to lower right, leaving the bottom open for
    // the neck.
    cairo_arc(cr, c.x, glassY, glassR, kPi * 0.78, kPi * 2.22);
    cairo_curve_to(cr, c.x + glassR * 0.5, neckY - r * 0.05, c.x + neckW / 2, neckY,
                   c.x + neckW / 2, neckY + r * 0.1);
    cairo_line_to(cr, c.x - neckW / 2, neckY + r * 0.1);
    // This curve must end exactly where the arc began, hence the same 0.78 pi; otherwise closing
    // the path would add a visible straight edge.
    cairo_curve_to(cr, c.x - neckW / 2, neckY, c.x - glassR * 0.5, neckY - r * 0.05,
                   c.x + glassR * std::cos(kPi * 0.78), glassY + glassR * std::sin(kPi * 0.78));
    cairo_close_path(cr);
    RoundedRect(cr, c.x - neckW / 2, neckY + r * 0.2, neckW, r * 0.17, r * 0.07);
    RoundedRect(cr, c.x - neckW * 0.4, neckY + r * 0.43, neckW * 0.8, r * 0.17, r * 0.07);
}

// A bar from p to q, wound as cairo_arc winds a circle, so that where they overlap both stay
// filled.
void Bar(cairo_t* cr, Point p, Point q, double thickness) {
    // The points p and q must differ: the normal is divided by their distance.
    const double dx = q.x - p.x, dy = q.y - p.y, length = std::hypot(dx, dy);
    const Point n{-dy / length * thickness / 2, dx / length * thickness / 2};
    Point corners[] = {{p.x + n.x, p.y + n.y},
                       {q.x + n.x, q.y + n.y},
                       {q.x - n.x, q.y - n.y},
                       {p.x - n.x, p.y - n.y}};
    // The shoelace sum is twice the signed area, positive for clockwise on screen. From (0,0) to
    // (10,0) with thickness 2 the corners (0,1), (10,1), (10,-1), (0,-1) sum to -40, so corners 1
    // and 3 swap and the outline runs the other way round from the same first corner.
    double area = 0;
    for (int i = 0; i < 4; ++i) {
        const Point a = corners[i], b = corners[(i + 1) % 4];
        area += a.x * b.y - b.x * a.y;
    }
    if (area < 0) std::swap(corners[1], corners[3]);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, corners[0].x, corners[0].y);
    for (int i = 1; i < 4; ++i) cairo_line_to(cr, corners[i].x, corners[i].y);
    cairo_close_path(cr);
}

// Three linked nodes: "pass it on".
void Share(cairo_t* cr, Point c, double r) {
    const Point from{c.x - r * 0.55, c.y}, up{c.x + r * 0.5, c.y - r * 0.6},
        down{c.x + r * 0.5, c.y + r * 0.6};
    // The bars' square ends reach 0.1r to either side of a node's centre, so the nodes of radius
    // 0.3r cover them.
    Bar(cr, from, up, r * 0.2);
    Bar(cr, from, down, r * 0.2);
    for (Point node : {from, up, down}) {
        // Without a new sub-path, cairo_arc would draw a line from the previous circle to this
        // one.
        cairo_new_sub_path(cr);
        cairo_arc(cr, node.x, node.y, r * 0.3, 0, 2 * kPi);
    }
}

void Check(cairo_t* cr, Point c, double r) {
    const Point line[] = {
        {c.x - r * 0.75, c.y}, {c.x - r * 0.22, c.y + r * 0.5}, {c.x + r * 0.8, c.y - r * 0.55}};
    RoundedPolygon(cr, ThickPolyline(line, r * 0.38), r * 0.14);
}

// A hole (wound against the body) made of a round head and a tapering slot below it.
void Keyhole(cairo_t* cr, Point head, double r) {
    const double k = r * 0.15, top = r * 0.075, bottom = r * 0.11, depth = r * 0.36;
    // The angle at which the slot's right side meets the head. As top is half of k it is 60
    // degrees at any size, and the left side meets the head at 120.
    const double right = std::atan2(std::sqrt(k * k - top * top), top);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, head.x - top, head.y + std::sqrt(k * k - top * top));
    cairo_line_to(cr, head.x - bottom, head.y + depth);
    cairo_line_to(cr, head.x + bottom, head.y + depth);
    // From 60 degrees backwards over the top to -240, which is 120 again: a 300 degree sweep that
    // ends at the starting point, counter-clockwise like the rest of the hole.
    cairo_arc_negative(cr, head.x, head.y, k, right, kPi - right - 2 * kPi);
    cairo_close_path(cr);
}

void Padlock(cairo_t* cr, Point c, double r) {
    const double bodyTop = c.y - r * 0.05, shackleR = r * 0.45, t = r * 0.2;
    const double arcY = bodyTop - r * 0.28;
    cairo_new_sub_path(cr);
    cairo_arc(cr, c.x, arcY, shackleR, kPi, 2 * kPi);
    // The shackle's legs run 0.1r into the body so that no seam shows between them; both wind
    // clockwise, so the overlap stays solid.
    cairo_line_to(cr, c.x + shackleR, bodyTop + r * 0.1);
    cairo_line_to(cr, c.x + shackleR - t, bodyTop + r * 0.1);
    cairo_arc_negative(cr, c.x, arcY, shackleR - t, 2 * kPi, kPi);
    cairo_line_to(cr, c.x - shackleR + t, bodyTop + r * 0.1);
    cairo_line_to(cr, c.x - shackleR, bodyTop + r * 0.1);
    cairo_close_path(cr);
    RoundedRect(cr, c.x - r * 0.78, bodyTop, r * 1.56, r * 0.95, r * 0.2);
    // The hole's top is 0.25r below the body's top, clear of the legs. If it reached them, the
    // doubled layer there would not be cut.
    Keyhole(cr, {c.x, bodyTop + r * 0.4}, r);
}

// A loudspeaker's box and cone, facing right, in the left half of the square.
void Speaker(cairo_t* cr, Point c, double r) {
    const Point corners[] = {{c.x - r * 0.85, c.y - r * 0.3},  {c.x - r * 0.45, c.y - r * 0.3},
                             {c.x - r * 0.05, c.y - r * 0.72}, {c.x - r * 0.05, c.y + r * 0.72},
                             {c.x - r * 0.45, c.y + r * 0.3},  {c.x - r * 0.85, c.y + r * 0.3}};
    RoundedPolygon(cr, corners, r * 0.08);
}

void SoundWave(cairo_t* cr, Point from, double radius, double thickness) {
    const double spread = kPi * 0.28;
    cairo_new_sub_path(cr);
    // The radius is that of the band's middle line; the band spans about 50 degrees above and
    // below the horizontal.
    cairo_arc(cr, from.x, from.y, radius + thickness / 2, -spread, spread);
    cairo_arc_negative(cr, from.x, from.y, radius - thickness / 2, spread, -spread);
    cairo_close_path(cr);
}

void SoundOn(cairo_t* cr, Point c, double r) {
    Speaker(cr, c, r);
    // The waves are centred on the middle of the cone's right edge. Their bands cover 0.375r to
    // 0.525r and 0.705r to 0.855r, leaving a gap of 0.18r.
    SoundWave(cr, {c.x - r * 0.05, c.y}, r * 0.45, r * 0.15);
    SoundWave(cr, {c.x - r * 0.05, c.y}, r * 0.78, r * 0.15);
}

// Both strokes of the cross wind the same way, so where they meet stays filled.
void SoundOff(cairo_t* cr, Point c, double r) {
    Speaker(cr, c, r);
    const Point down[] = {{c.x + r * 0.28, c.y - r * 0.32}, {c.x + r * 0.9, c.y + r * 0.32}};
    const Point up[] = {{c.x + r * 0.28, c.y + r * 0.32}, {c.x + r * 0.9, c.y - r * 0.32}};
    RoundedPolygon(cr, ThickPolyline(down, r * 0.18), r * 0.06);
    RoundedPolygon(cr, ThickPolyline(up, r * 0.18), r * 0.06);
}

}  // namespace

PathFn IconShape(Icon icon, Point c, double r) {
    // Everything is captured by value, so the shape can be kept and called repeatedly, for
    // instance once to measure and again to fill. The switch has no default: a new Icon needs its
    // own case, or it adds nothing to the path.
    return [=](cairo_t* cr) {
        switch (icon) {
            case Icon::Home:
                return HomeWithDoor(cr, c, r);
            case Icon::ArrowNext:
                return Arrow(cr, c, r, 1);
            case Icon::ArrowBack:
                return Arrow(cr, c, r, -1);
            case Icon::Again:
                return Again(cr, c, r);
            case Icon::ChevronLeft:
                return Chevron(cr, c, r, -1);
            case Icon::ChevronRight:
                return Chevron(cr, c, r, 1);
            case Icon::DoubleChevronLeft:
                return DoubleChevron(cr, c, r, -1);
            case Icon::DoubleChevronRight:
                return DoubleChevron(cr, c, r, 1);
            case Icon::Help:
                // The em size exceeds the square's height of 2r because a question mark's ink
                // fills only part of its em.
                return CentredTextPath(cr, "?", c, r * 2.3);
            case Icon::Bulb:
                return Bulb(cr, c, r);
            case Icon::Check:
                return Check(cr, c, r);
            case Icon::Padlock:
                return Padlock(cr, c, r);
            case Icon::SoundOn:
                return SoundOn(cr, c, r);
            case Icon::SoundOff:
                return SoundOff(cr, c, r);
            case Icon::Share:
                return Share(cr, c, r);
        }
    };
}

}  // namespace art
