#include "platform/render/StillPart.h"

#include <algorithm>
#include <cmath>

namespace hf {

namespace {

// The drawn extent in the list's coordinates: its area and the bleed around it.
struct Extent {
    float left, bottom, right, top;

    explicit Extent(const DrawList& list)
        : left(-static_cast<float>(list.bleed.left)),
          bottom(-static_cast<float>(list.bleed.bottom)),
          right(static_cast<float>(list.width + list.bleed.right)),
          top(static_cast<float>(list.height + list.bleed.top)) {}

    float Area() const { return (right - left) * (top - bottom); }
    Vec2 Clamped(Vec2 p) const {
        return {std::clamp(p.x, left, right), std::clamp(p.y, bottom, top)};
    }
};

// A quad's area once its corners are clamped: exact for an upright one.
float QuadFill(const Vec2 (&corners)[4], const Extent& extent) {
    float twice = 0;
    for (int i = 0; i < 4; ++i) {
        Vec2 a = extent.Clamped(corners[i]), b = extent.Clamped(corners[(i + 1) % 4]);
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) / 2;
}

float RectFill(const Rect& r, const Extent& extent) {
    Vec2 low = extent.Clamped({r.x, r.y}), high = extent.Clamped({r.x + r.w, r.y + r.h});
    return std::max(high.x - low.x, 0.0f) * std::max(high.y - low.y, 0.0f);
}

float ItemFill(const DrawItem& item, const Extent& extent) {
    switch (item.kind) {
        case DrawItem::Kind::Quad:
            return QuadFill(item.corners, extent);
        case DrawItem::Kind::Rect:
            return RectFill(item.rect, extent);
        case DrawItem::Kind::Clear:
        case DrawItem::Kind::Text:
        case DrawItem::Kind::Line:
            break;
    }
    return 0;
}

// The screens items [begin, end) of `list` fill.
float ScreensFilled(const DrawList& list, size_t begin, size_t end) {
    const Extent extent(list);
    if (extent.Area() <= 0) return 0;
    float fill = 0;
    for (size_t i = begin; i < end; ++i) fill += ItemFill(list[i], extent);
    return fill / extent.Area();
}

}  // namespace

KeptItems StillPart::Next(const DrawList& list) {
    size_t shared = list.SamePrefix(last_);
    if (shared < kept_.count) kept_ = {};
    bool steady = shared == lastShared_;
    if (steady && kept_.count < shared && IsWorthKeeping(list, shared))
        kept_ = {shared, nextVersion_++};
    lastShared_ = shared;
    last_.CopyFrom(list);
    return kept_;
}

void StillPart::Forget() {
    kept_ = {};
    last_.Clear();
    lastShared_ = 0;
}

// A new picture costs its start's fill once more, and a copy a screen each frame.
bool StillPart::IsWorthKeeping(const DrawList& list, size_t count) const {
    if (kept_.version == 0) return ScreensFilled(list, 0, count) >= kLeastKeptScreens;
    return ScreensFilled(list, kept_.count, count) >= kLeastGrownScreens;
}

}  // namespace hf
