/*
 * Adds the outlines of figures to cairo's current path and leaves filling or stroking to the
 * caller. Hexagons, regular polygons and stars are reduced to a list of corners that
 * RoundedPolygon eases into curves, while rectangles and circles are built from arcs. The
 * functions returning a PathFn capture their measurements by value, so a shape can be replayed
 * later and on several contexts. ThickPolyline works on points alone and touches no context.
 */
#include "Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace art {

namespace {

constexpr double kPi = std::numbers::pi;

// Stops at the middle of the edge, so the curves of two neighbouring corners can meet but not
// overlap: on an edge of 10, a distance of 8 gives 5. Coinciding points give back the start.
Point Toward(Point from, Point to, double distance) {
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    const double t = length > 0 ? std::min(distance / length, 0.5) : 0;
    return {from.x + dx * t, from.y + dy * t};
}

Point Lerp(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

std::vector<Point> RegularCorners(Point centre, double radius, int sides, double angle) {
    std::vector<Point> corners;
    for (int i = 0; i < sides; ++i) {
        const double a = angle + 2 * kPi * i / sides;
        corners.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    return corners;
}

// The points must differ, as their distance is the divisor.
Point Normal(Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
    return {-dy / length, dx / length};
}

// Offset of the polyline's i-th point to one side, mitred where two segments meet.
Point SideOffset(std::span<const Point> line, size_t i, double half) {
    // Needs at least two points; the ends have a single segment and use its normal alone.
    const size_t last = line.size() - 1;
    const Point before = i > 0 ? Normal(line[i - 1], line[i]) : Normal(line[0], line[1]);
    const Point after = i < last ? Normal(line[i], line[i + 1]) : before;
    const Point mean{before.x + after.x, before.y + after.y};
    // Dividing by this projection keeps the offset point at distance half from both segments.
    // Normals (0, 1) and (-1, 0) sum to (-1, 1) with dot 1, so half 3 moves the point by (-3, 3).
    // A line that doubles straight back would make dot zero.
    const double dot = (mean.x * before.x + mean.y * before.y);
    return {line[i].x + mean.x * half / dot, line[i].y + mean.y * half / dot};
}

}  // namespace

std::vector<Point> ThickPolyline(std::span<const Point> line, double thickness) {
    std::vector<Point> outline;
    for (size_t i = 0; i < line.size(); ++i) outline.push_back(SideOffset(line, i, thickness / 2));
    // Returns along the other side in reverse, so the points run once round the outline.
    for (size_t i = line.size(); i-- > 0;) outline.push_back(SideOffset(line, i, -thickness / 2));
    return outline;
}

void RoundedPolygon(cairo_t* cr, std::span<const Point> corners, double radius) {
    // A cubic whose handles sit 55% of the way to the corner approximates a circular arc.
    constexpr double kHandle = 0.55;
    const size_t n = corners.size();
    cairo_new_sub_path(cr);
    for (size_t i = 0; i < n; ++i) {
        // Adding n before subtracting keeps the unsigned index from wrapping below zero at the
        // first corner.
        const Point prev = corners[(i + n - 1) % n], at = corners[i], next = corners[(i + 1) % n];
        const Point in = Toward(at, prev, radius), out = Toward(at, next, radius);
        const Point c1 = Lerp(in, at, kHandle), c2 = Lerp(out, at, kHandle);
        if (i == 0) {
            cairo_move_to(cr, in.x, in.y);
        } else {
            // Draws the straight part of the edge from the previous corner's curve; closing the
            // path draws the last one.
            cairo_line_to(cr, in.x, in.y);
        }
        cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, out.x, out.y);
    }
    cairo_close_path(cr);
}

void RoundedHexagon(cairo_t* cr, Point centre, double circumradius, double cornerRadius) {
    RegularPolygon(cr, centre, circumradius, 6, -kPi / 2, cornerRadius);
}

void RoundedRect(cairo_t* cr, double x, double y, double width, double height, double radius) {
    // Keeps opposite corners from overlapping: 40 by 10 with radius 8 gets radius 5, a capsule.
    radius = std::min({radius, width / 2, height / 2});
    cairo_new_sub_path(cr);
    // cairo_arc first draws a line from the current point to its start, which supplies the
    // straight sides between the four corners.
    cairo_arc(cr, x + width - radius, y + radius, radius, -kPi / 2, 0);
    cairo_arc(cr, x + width - radius, y + height - radius, radius, 0, kPi / 2);
    cairo_arc(cr, x + radius, y + height - radius, radius, kPi / 2, kPi);
    cairo_arc(cr, x + radius, y + radius, radius, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void Circle(cairo_t* cr, Point centre, double radius) {
    // Without a new sub-path, cairo would join the circle to whatever point the path had reached.
    cairo_new_sub_path(cr);
    cairo_arc(cr, centre.x, centre.y, radius, 0, 2 * kPi);
    cairo_close_path(cr);
}

void StarPolygon(cairo_t* cr, Point centre, double outer, double inner, int points,
                 double cornerRadius) {
    std::vector<Point> corners;
    for (int i = 0; i < 2 * points; ++i) {
        // Outer and inner corners alternate in half steps, 36 degrees apart for five points.
        const double a = -kPi / 2 + kPi * i / points;
        const double r = i % 2 == 0 ? outer : inner;
        corners.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    RoundedPolygon(cr, corners, cornerRadius);
}

void RegularPolygon(cairo_t* cr, Point centre, double radius, int sides, double angle,
                    double cornerRadius) {
    RoundedPolygon(cr, RegularCorners(centre, radius, sides, angle), cornerRadius);
}

PathFn HexagonShape(Point centre, double circumradius, double cornerRadius) {
    return [=](cairo_t* cr) { RoundedHexagon(cr, centre, circumradius, cornerRadius); };
}

PathFn RectShape(double x, double y, double width, double height, double radius) {
    return [=](cairo_t* cr) { RoundedRect(cr, x, y, width, height, radius); };
}

PathFn CircleShape(Point centre, double radius) {
    return [=](cairo_t* cr) { Circle(cr, centre, radius); };
}

PathFn StarShape(Point centre, double radius) {
    return [=](cairo_t* cr) { StarPolygon(cr, centre, radius, radius * 0.48, 5, radius * 0.1); };
}

}  // namespace art
