// The projective map of the unit square onto a quad: (0,0), (1,0), (1,1) and
// (0,1) go to its corners bottom-left, bottom-right, top-right and top-left.
// A sprite seen by a perspective camera is such a quad, so points mapped
// through it (a grid's corners, the centre) sit where the perspective puts them.
#pragma once

#include "platform/math/Math.h"

namespace hf {

class QuadMap {
public:
    explicit QuadMap(const Vec2 (&corners)[4]);
    Vec2 At(float s, float t) const;

private:
    float a_ = 0, b_ = 0, c_ = 0, d_ = 0, e_ = 0, f_ = 0, g_ = 0, h_ = 0;
    bool bilinear_ = false;  // a quad folded flat: blend the corners instead
    Vec2 corners_[4];
};

}  // namespace hf
