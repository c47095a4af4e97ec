// The outline of a polyline drawn `width` pixels wide, for renderers that fill
// it with triangles: a pair of points for each polyline point, its left edge
// then its right edge, mitred at turns and cut at twice the width at sharp
// ones. A point that repeats the one before is skipped. Pairs k and k + 1
// bound one segment, so a strip over the pairs covers the whole line.
#pragma once

#include <vector>

#include "platform/math/Math.h"

namespace hf {

void StrokePolyline(const std::vector<Vec2>& points, float width, std::vector<Vec2>& edges);

}  // namespace hf
