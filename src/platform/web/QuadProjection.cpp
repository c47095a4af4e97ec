#include "platform/web/QuadProjection.h"

#include <cmath>

namespace hf {

namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

Vec2 Minus(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }

}  // namespace

// With the diagonals crossing at fractions a (along 0 -> 2) and b (along
// 1 -> 3), a corner's weight is the whole diagonal over the part beyond the
// crossing on the other side.
std::array<float, 4> ProjectiveWeights(const Vec2 (&c)[4]) {
    Vec2 d02 = Minus(c[2], c[0]), d13 = Minus(c[3], c[1]), d01 = Minus(c[1], c[0]);
    float det = Cross(d02, d13);
    if (std::fabs(det) < 1e-6f) return {1, 1, 1, 1};
    float a = Cross(d01, d13) / det, b = Cross(d01, d02) / det;
    if (!(a > 0 && a < 1 && b > 0 && b < 1)) return {1, 1, 1, 1};
    return {1 / (1 - a), 1 / (1 - b), 1 / a, 1 / b};
}

}  // namespace hf
