// What a backend draws each frame, already projected to screen pixels (origin
// bottom left, y up) and sorted in draw order: each camera in ascending depth
// with its items far to near, then every canvas by sort order, then overlays
// (the ad layer). Backends only rasterise it.
#pragma once

#include <string>
#include <vector>

#include "platform/Components.h"
#include "platform/Math.h"

namespace hf {

class Sprite;

// A text's baseline sits this many ems below its anchor (the middle of
// several lines), which centres capitals and ideographs alike on it.
inline constexpr float kTextBaselineDropEm = 0.38f;

struct DrawItem {
    enum class Kind { Clear, Quad, Text, Line, Rect };
    Kind kind = Kind::Quad;
    Color color;
    // Quad: a sprite (or a plain colour when sprite is null) on four corners in
    // the order bottom-left, bottom-right, top-right, top-left.
    const Sprite* sprite = nullptr;
    Vec2 corners[4];
    // Text: UTF-8 text, one line `size` pixels high; `anchor` is the middle of
    // its left edge, centre or right edge, by `align` (kTextBaselineDropEm).
    std::string text;
    Vec2 anchor;
    float size = 0;
    TextAlign align = TextAlign::Center;
    // Line: a polyline `width` pixels wide.
    std::vector<Vec2> points;
    float width = 0;
    // Rect and Clear: a filled rectangle (Clear covers the screen).
    Rect rect;
};

// Items are reused from frame to frame so that drawing allocates nothing in
// steady state: read the first Count() of them.
class DrawList {
public:
    int width = 0, height = 0;

    void Clear() { count_ = 0; }
    DrawItem& Add(DrawItem::Kind kind);
    size_t Count() const { return count_; }
    const DrawItem& operator[](size_t i) const { return items_[i]; }
    const DrawItem* begin() const { return items_.data(); }
    const DrawItem* end() const { return items_.data() + count_; }

private:
    std::vector<DrawItem> items_;
    size_t count_ = 0;
};

}  // namespace hf
