#include "platform/sdl/Placement.h"

#include <algorithm>
#include <cmath>

namespace hf {

namespace {

constexpr float kTolerance = 0.01f;  // pixels a corner may be off a true rectangle

bool Zero(float v) { return std::fabs(v) < kTolerance; }

bool IsParallelogram(const Vec2 (&c)[4]) {
    return Zero(c[1].x + c[3].x - c[0].x - c[2].x) && Zero(c[1].y + c[3].y - c[0].y - c[2].y);
}

// The turn and mirroring from the image's rows (`along`: left to right) and
// columns (`down`: top to bottom) in screen pixels, y down.
bool Orient(Vec2 along, Vec2 down, Placement& out) {
    if (Zero(along.y) && Zero(down.x)) {
        out.transposed = false;
        out.flipColumns = along.x < 0;
        out.flipRows = down.y < 0;
        return true;
    }
    if (Zero(along.x) && Zero(down.y)) {
        out.transposed = true;
        out.flipColumns = along.y < 0;
        out.flipRows = down.x < 0;
        return true;
    }
    return false;
}

// The whole-pixel span of [low, high): its start rounded, its length rounded.
void Span(float low, float high, int& start, int& length) {
    start = static_cast<int>(std::lround(low));
    length = static_cast<int>(std::lround(high - low));
}

// The part of a span [start, start + length) inside [0, limit), from its start.
bool Clip(int start, int length, int limit, int& partStart, int& partLength) {
    int from = std::max(start, 0), to = std::min(start + length, limit);
    partStart = from - start;
    partLength = to - from;
    return partLength > 0;
}

}  // namespace

bool Placement::SameShapeAs(const Placement& o) const {
    return width == o.width && height == o.height && transposed == o.transposed &&
           flipColumns == o.flipColumns && flipRows == o.flipRows && partX == o.partX &&
           partY == o.partY && partWidth == o.partWidth && partHeight == o.partHeight;
}

bool PlaceUpright(const Vec2 (&c)[4], int screenWidth, int screenHeight, Placement& out) {
    Vec2 along{c[1].x - c[0].x, c[0].y - c[1].y}, down{c[0].x - c[3].x, c[3].y - c[0].y};
    if (!IsParallelogram(c) || !Orient(along, down, out)) return false;
    auto [left, right] = std::minmax({c[0].x, c[1].x, c[2].x, c[3].x});
    auto [bottom, top] = std::minmax({c[0].y, c[1].y, c[2].y, c[3].y});
    Span(left, right, out.x, out.width);
    Span(screenHeight - top, screenHeight - bottom, out.y, out.height);
    return Clip(out.x, out.width, screenWidth, out.partX, out.partWidth) &&
           Clip(out.y, out.height, screenHeight, out.partY, out.partHeight);
}

}  // namespace hf
