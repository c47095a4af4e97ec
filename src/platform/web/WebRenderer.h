// Rasterises the engine's draw list with WebGL (WebGl.js): every item
// becomes triangles in one vertex buffer, drawn in list order in batches of
// one texture and blending, with premultiplied colours; opaque images drawn
// opaque go without blending, and a clear is the GPU's own. Sprites seen in
// perspective are mapped projectively (QuadProjection.h), as the desktop maps them.
// A start of the frame that stays the same is copied from a picture kept of
// it (StillPart.h). The list is drawn over its area and its bleed.
//
// While an image a frame needs is still on its way, the frame is not drawn
// and the page keeps showing the last one, for at most kMaxWaitFrames: a new
// scene appears whole instead of its images popping in one by one.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/StillPart.h"
#include "platform/web/CanvasTexts.h"
#include "platform/web/SpriteImages.h"
#include "platform/web/WebFrame.h"
#include "platform/web/WebPage.h"

namespace hf {

class WebRenderer {
public:
    // Images' files (their colour types) are read through `files`.
    explicit WebRenderer(FileSystem& files) : sprites_(files) {}

    // True when the list was drawn, false when the last picture stays up.
    bool Draw(const DrawList& list);
    // True when the picture shown is not all of the last list given to Draw:
    // it was held back or drawn without images still on their way, or the
    // WebGL context has been lost and made again since.
    bool Behind() const { return behind_ || hfGlGeneration() != generation_; }
    // True when the last list drawn put at least one sprite's image on the screen.
    bool DrewSprite() const { return spritesDrawn_ > 0; }

    static constexpr int kMaxWaitFrames = 30;
    static constexpr int kWhiteTexture = 0;  // for shapes without an image

private:
    template <class Painter>
    friend void PaintItem(const DrawItem& item, Painter& painter);
    void DrawClear(const DrawItem& item);
    void DrawQuad(const DrawItem& item);
    void DrawText(const DrawItem& item);
    void DrawLine(const DrawItem& item);
    void DrawRect(const DrawItem& item);
    void AddSprite(const DrawItem& item);
    // Two triangles over `corners` (bottom-left, bottom-right, top-right, top-left).
    void AddQuad(const Vec2 (&corners)[4], Color colour, int texture, bool projective,
                 bool opaque = false);
    void AddVertex(Vec2 p, float s, float t, float q, const uint8_t (&rgba)[4]);
    void UseBatch(BatchMode mode, int texture);
    // What the page copies from its kept picture; nothing for a frame drawn
    // without images still on their way, which would keep it so.
    KeptItems KeptStart(const DrawList& list);
    // Where the frame begins drawing item `item` (or ends, for the list's
    // count): within the batch the item joined, else at the batch it opened.
    FramePoint ItemStart(size_t item) const;
    void AddKeptCopy(int width, int height);
    void EndFrame();

    SpriteImages sprites_;
    CanvasTexts texts_;
    WebFrame frame_;                      // scratch, reused every frame
    std::vector<FramePoint> itemStarts_;  // the batches and vertices before each item, and the end
    StillPart still_;
    std::vector<Vec2> edges_;  // a line's outline
    Vec2 offset_;              // from the list's area to the drawn extent, its bleed included
    bool imagesLoading_ = false;
    bool behind_ = false;
    int waitedFrames_ = 0;
    int spritesDrawn_ = 0;  // sprites with their texture, in the list being drawn
    int generation_ = 0;
};

}  // namespace hf
