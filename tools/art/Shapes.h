// The shape language: rounded hexagons, soft rounded rectangles and the small figures of icons.
#pragma once

#include <cairo.h>

#include <functional>
#include <span>
#include <vector>

namespace art {

struct Point {
    double x = 0, y = 0;
};

struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

// Adds a shape to the current path in the context's user space.
using PathFn = std::function<void(cairo_t*)>;

// Closed polygon whose corners are eased into curves reaching radius along each edge.
void RoundedPolygon(cairo_t* cr, std::span<const Point> corners, double radius);
// Pointy-top hexagon; circumradius is centre to corner before rounding.
void RoundedHexagon(cairo_t* cr, Point centre, double circumradius, double cornerRadius);
void RoundedRect(cairo_t* cr, double x, double y, double width, double height, double radius);
void Circle(cairo_t* cr, Point centre, double radius);
// Star with the given number of points, the first one straight up.
void StarPolygon(cairo_t* cr, Point centre, double outer, double inner, int points,
                 double cornerRadius);
// Regular polygon with its first corner at angle (radians, 0 = right, growing clockwise).
void RegularPolygon(cairo_t* cr, Point centre, double radius, int sides, double angle,
                    double cornerRadius);

// Outline of an open polyline drawn with the given thickness: square ends, mitred bends.
std::vector<Point> ThickPolyline(std::span<const Point> line, double thickness);

PathFn HexagonShape(Point centre, double circumradius, double cornerRadius);
PathFn RectShape(double x, double y, double width, double height, double radius);
PathFn CircleShape(Point centre, double radius);
// Five-pointed star with softened tips.
PathFn StarShape(Point centre, double radius);

}  // namespace art
