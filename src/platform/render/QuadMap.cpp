/*
 * Solves the eight coefficients of the projective map once in the constructor, so that At costs
 * one division per coordinate, or a plain corner blend when no such map can be solved.
 */
#include "platform/render/QuadMap.h"

#include <cmath>

namespace hf {

QuadMap::QuadMap(const Vec2 (&q)[4]) : corners_{q[0], q[1], q[2], q[3]} {
    // For a parallelogram dx3 and dy3 are 0, so g_ and h_ vanish and the map is affine.
    float dx1 = q[1].x - q[2].x, dx2 = q[3].x - q[2].x, dx3 = q[0].x - q[1].x + q[2].x - q[3].x;
    float dy1 = q[1].y - q[2].y, dy2 = q[3].y - q[2].y, dy3 = q[0].y - q[1].y + q[2].y - q[3].y;
    float det = dx1 * dy2 - dx2 * dy1;
    if (std::fabs(det) < 1e-6f) {
        bilinear_ = true;
        return;
    }
    g_ = (dx3 * dy2 - dx2 * dy3) / det;
    h_ = (dx1 * dy3 - dx3 * dy1) / det;
    a_ = q[1].x - q[0].x + g_ * q[1].x;
    b_ = q[3].x - q[0].x + h_ * q[3].x;
    c_ = q[0].x;
    d_ = q[1].y - q[0].y + g_ * q[1].y;
    e_ = q[3].y - q[0].y + h_ * q[3].y;
    f_ = q[0].y;
}

Vec2 QuadMap::At(float s, float t) const {
    if (bilinear_) {
        const Vec2* q = corners_;
        float w[4] = {(1 - s) * (1 - t), s * (1 - t), s * t, (1 - s) * t};
        return {w[0] * q[0].x + w[1] * q[1].x + w[2] * q[2].x + w[3] * q[3].x,
                w[0] * q[0].y + w[1] * q[1].y + w[2] * q[2].y + w[3] * q[3].y};
    }
    // At (1,0) this is g_ + 1, which cancels the same factor in a_ + c_ and gives corner 1.
    float w = g_ * s + h_ * t + 1;
    return {(a_ * s + b_ * t + c_) / w, (d_ * s + e_ * t + f_) / w};
}

}  // namespace hf
