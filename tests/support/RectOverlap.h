// Whether two screen rectangles share any area (touching edges do not count).
#pragma once

#include "platform/math/Math.h"

namespace hf::test {

inline bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace hf::test
