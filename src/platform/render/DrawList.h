// What a backend draws each frame: built by DrawListBuilder (and the
// overlays), only rasterised by the renderers, which all rely on this:
//
// Coordinates are screen pixels over `width` x `height`, the origin at the
// bottom-left corner, x to the right and y up; a renderer whose origin is the
// top left draws at height - y. The list's area lies `originX` pixels from
// the left and `originY` from the bottom of the backend's drawable (a window
// wider than the game's shape shows it centred); the Clear fills the whole
// drawable, so the border around the area takes the background colour. Into
// the `bleed` beyond the area's edges (the parts of a phone's screen that a
// notch or a home indicator covers) the drawing runs on as it is: backdrops
// reach the screen's edges while the area, and every control in it, keeps clear.
//
// Items are drawn in list order, each over those before it:
//   1. one Clear, opaque, in the background of the camera of least depth
//      (black without a camera);
//   2. each camera in ascending depth, its objects far to near; objects at the
//      same distance in ascending SpriteRenderer::order;
//   3. each canvas in ascending sort order, its elements a parent before its
//      children, so that children cover their parent;
//   4. the overlays (the ad layer), over everything.
// Ties go in scene order: depth first, a parent before its children, children
// in their order.
//
// A Quad's corners are the bottom-left, bottom-right, top-right and top-left
// corners of its image, whatever its turn: a turned sprite's corners turn
// with it, and the image's top row runs from corner 3 to corner 2.
//
// A Text is UTF-8, broken into lines only at "\n", `size` pixels to the em.
// The anchor's x is where each line's left end, middle or right end stands,
// by `align`. The anchor's y is the text's vertical middle: the baselines, a
// line skip apart, are centred kBaselineDropEm ems below it (a single line's
// baseline lies right there). The builder anchors a UI text at its
// rectangle's left edge, centre or right edge, halfway up, and a world text
// at its projected position.
//
// Colours are straight, not premultiplied, and blend over what lies below by
// their alpha; a sprite's colour multiplies its image.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Components.h"

namespace hf {

class Sprite;

// How far below its anchor a text's baseline lies, in ems: this centres
// capitals and ideographs alike on the anchor.
inline constexpr float kBaselineDropEm = 0.38f;

struct DrawItem {
    enum class Kind { Clear, Quad, Text, Line, Rect };
    Kind kind = Kind::Quad;
    Color color;
    // Quad: a sprite (or a plain colour when sprite is null) on four corners in
    // the order bottom-left, bottom-right, top-right, top-left.
    const Sprite* sprite = nullptr;
    Vec2 corners[4];
    // Text: `size` pixels to the em, placed on `anchor` by `align` as above.
    std::string text;
    Vec2 anchor;
    float size = 0;
    TextAlign align = TextAlign::Center;
    // Line: a polyline `width` pixels wide, centred on its points.
    std::vector<Vec2> points;
    float width = 0;
    // Rect and Clear: a filled rectangle from its bottom-left corner (Clear covers the screen).
    Rect rect;
};

// True when both items draw the same: the fields their kind reads are equal
// (an item's other fields are left over from earlier frames).
bool SameDrawing(const DrawItem& a, const DrawItem& b);

// The one switch over the kinds, shared by every renderer: calls the painter's
// DrawClear, DrawQuad, DrawText, DrawLine or DrawRect with the item. A painter
// keeping them private befriends PaintItem.
template <class Painter>
void PaintItem(const DrawItem& item, Painter& painter) {
    switch (item.kind) {
        case DrawItem::Kind::Clear:
            painter.DrawClear(item);
            return;
        case DrawItem::Kind::Quad:
            painter.DrawQuad(item);
            return;
        case DrawItem::Kind::Text:
            painter.DrawText(item);
            return;
        case DrawItem::Kind::Line:
            painter.DrawLine(item);
            return;
        case DrawItem::Kind::Rect:
            painter.DrawRect(item);
            return;
    }
}

// Items are reused from frame to frame so that drawing allocates nothing in
// steady state: read the first Count() of them.
class DrawList {
public:
    int width = 0, height = 0;
    int originX = 0, originY = 0;
    ScreenInsets bleed;

    void Clear() { count_ = 0; }
    DrawItem& Add(DrawItem::Kind kind);
    // Makes this list the first `count` items of `other` (at most all of
    // them) on its area, reusing this list's items.
    void CopyFrom(const DrawList& other, size_t count = SIZE_MAX);
    // How many leading items draw the same in both lists (0 when their areas differ).
    size_t SamePrefix(const DrawList& other) const;
    // Same size and every item drawing the same: a frame that shows nothing new.
    bool SameDrawing(const DrawList& other) const;
    size_t Count() const { return count_; }
    const DrawItem& operator[](size_t i) const { return items_[i]; }
    const DrawItem* begin() const { return items_.data(); }
    const DrawItem* end() const { return items_.data() + count_; }

private:
    std::vector<DrawItem> items_;
    size_t count_ = 0;
};

}  // namespace hf
