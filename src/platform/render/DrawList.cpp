/*
 * Keeps a frame's draw items in a vector that is never shrunk here, with count_ marking how many
 * are live. Add hands out the next slot, and CopyFrom fills a list through it. The two list
 * comparisons go item by item through the free SameDrawing.
 */
#include "platform/render/DrawList.h"

#include <algorithm>

namespace hf {

// Resets only the colour, sprite, text and points, so the caller must set the other fields its
// kind reads. The reference holds only until the next Add, which may move the items.
DrawItem& DrawList::Add(DrawItem::Kind kind) {
    if (count_ == items_.size()) items_.emplace_back();
    DrawItem& item = items_[count_++];
    item.kind = kind;
    item.color = Color{};
    item.sprite = nullptr;
    item.text.clear();
    item.points.clear();
    return item;
}

bool SameDrawing(const DrawItem& a, const DrawItem& b) {
    if (a.kind != b.kind || a.color != b.color) return false;
    switch (a.kind) {
        case DrawItem::Kind::Quad:
            return a.sprite == b.sprite && std::equal(a.corners, a.corners + 4, b.corners);
        case DrawItem::Kind::Text:
            return a.text == b.text && a.anchor == b.anchor && a.size == b.size &&
                   a.align == b.align;
        case DrawItem::Kind::Line:
            return a.points == b.points && a.width == b.width;
        case DrawItem::Kind::Clear:
        case DrawItem::Kind::Rect:
            break;
    }
    return a.rect == b.rect;
}

void DrawList::CopyFrom(const DrawList& other, size_t count) {
    width = other.width;
    height = other.height;
    originX = other.originX;
    originY = other.originY;
    bleed = other.bleed;
    // `other` must be a different list, since this reset would empty the source too.
    count_ = 0;
    for (size_t i = 0; i < std::min(count, other.Count()); ++i) Add(other[i].kind) = other[i];
}

size_t DrawList::SamePrefix(const DrawList& other) const {
    if (width != other.width || height != other.height || originX != other.originX ||
        originY != other.originY || !(bleed == other.bleed))
        return 0;
    // The hf:: below is needed because the member SameDrawing hides the free function.
    size_t n = 0;
    while (n < count_ && n < other.count_ && hf::SameDrawing(items_[n], other.items_[n])) ++n;
    return n;
}

bool DrawList::SameDrawing(const DrawList& other) const {
    return count_ == other.count_ && SamePrefix(other) == count_;
}

}  // namespace hf
