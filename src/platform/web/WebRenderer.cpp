#include "platform/web/WebRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/render/PolylineStroke.h"
#include "platform/scene/Resources.h"
#include "platform/web/QuadProjection.h"
#include "platform/web/WebPage.h"

namespace hf {

namespace {

uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

void Premultiplied(Color c, uint8_t (&rgba)[4]) {
    float a = std::clamp(c.a, 0.0f, 1.0f);
    rgba[0] = ToByte(c.r * a);
    rgba[1] = ToByte(c.g * a);
    rgba[2] = ToByte(c.b * a);
    rgba[3] = ToByte(a);
}

// Texture corners in the order of a quad's, bottom-left first; images are stored top row first.
constexpr float kCornerS[4] = {0, 1, 1, 0};
constexpr float kCornerT[4] = {1, 1, 0, 0};
constexpr int kQuadTriangles[6] = {0, 1, 2, 0, 2, 3};

}  // namespace

bool WebRenderer::Draw(const DrawList& list) {
    if (int generation = hfGlGeneration(); generation != generation_) {
        generation_ = generation;
        sprites_.Forget();
        texts_.Forget();
    }
    frame_.vertices.clear();
    frame_.batches.clear();
    const ScreenInsets& bleed = list.bleed;
    offset_ = {static_cast<float>(bleed.left), static_cast<float>(bleed.bottom)};
    const int width = list.width + bleed.left + bleed.right;
    const int height = list.height + bleed.top + bleed.bottom;
    imagesLoading_ = false;
    spritesDrawn_ = 0;
    itemStarts_.clear();
    for (const DrawItem& item : list) {
        itemStarts_.push_back({frame_.BatchCount(), frame_.VertexCount()});
        PaintItem(item, *this);
    }
    itemStarts_.push_back({frame_.BatchCount(), frame_.VertexCount()});
    EndFrame();
    waitedFrames_ = imagesLoading_ ? waitedFrames_ + 1 : 0;
    behind_ = imagesLoading_;  // held back, or drawn without images still on their way
    if (imagesLoading_ && waitedFrames_ <= kMaxWaitFrames) return false;
    KeptItems kept = KeptStart(list);
    FramePoint keptEnd = kept.version != 0 ? ItemStart(kept.count) : FramePoint{};
    if (kept.version != 0) AddKeptCopy(width, height);
    hfGlDraw(frame_.vertices.data(), frame_.VertexCount(), frame_.batches.data(),
             frame_.BatchCount(), list.originX - bleed.left, list.originY - bleed.bottom, width,
             height, keptEnd.batches, keptEnd.vertex, kept.version);
    return true;
}

KeptItems WebRenderer::KeptStart(const DrawList& list) {
    if (!imagesLoading_) return still_.Next(list);
    still_.Forget();
    return {};
}

FramePoint WebRenderer::ItemStart(size_t item) const {
    FramePoint start = itemStarts_[item];
    if (start.batches == 0) return start;
    const int32_t* before = &frame_.batches[(start.batches - 1) * 4];
    if (before[2] + before[3] > start.vertex) --start.batches;  // the item joined it
    return start;
}

// The last six vertices, in no batch: the kept picture over the whole area, its
// first row at the bottom as the GPU drew it.
void WebRenderer::AddKeptCopy(int width, int height) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const Vec2 corners[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    const float s[4] = {0, 1, 1, 0}, t[4] = {0, 0, 1, 1};
    for (int i : kQuadTriangles)
        frame_.vertices.push_back(
            {corners[i].x, corners[i].y, s[i], t[i], 1, {255, 255, 255, 255}});
}

void WebRenderer::DrawQuad(const DrawItem& item) {
    if (item.sprite)
        AddSprite(item);
    else
        AddQuad(item.corners, item.color, kWhiteTexture, false);
}

void WebRenderer::AddSprite(const DrawItem& item) {
    SpriteImages::Image image = sprites_.Get(*item.sprite, imagesLoading_);
    if (image.texture == 0) return;
    AddQuad(item.corners, item.color, image.texture, true, image.opaque && item.color.a >= 1);
    ++spritesDrawn_;
}

void WebRenderer::DrawText(const DrawItem& item) {
    const CanvasTexts::Text* text = texts_.Get(item.text, item.size, item.align);
    if (!text) return;
    float s = text->scale, pad = text->padding * s;
    float w = text->width * s, h = text->height * s, inked = w - 2 * pad;
    float left = item.align == TextAlign::Left    ? item.anchor.x
                 : item.align == TextAlign::Right ? item.anchor.x - inked
                                                  : item.anchor.x - inked * 0.5f;
    float firstBaseline =
        item.anchor.y - item.size * kBaselineDropEm + (text->lines - 1) * text->lineSkip * s * 0.5f;
    float top = firstBaseline + text->ascent * s;
    Vec2 corners[4] = {
        {left - pad, top - h}, {left - pad + w, top - h}, {left - pad + w, top}, {left - pad, top}};
    AddQuad(corners, item.color, text->texture, false);
}

void WebRenderer::DrawLine(const DrawItem& item) {
    StrokePolyline(item.points, item.width, edges_);
    for (size_t k = 0; k + 3 < edges_.size(); k += 2) {
        Vec2 segment[4] = {edges_[k + 1], edges_[k + 3], edges_[k + 2], edges_[k]};
        AddQuad(segment, item.color, kWhiteTexture, false);
    }
}

void WebRenderer::DrawRect(const DrawItem& item) {
    const Rect& r = item.rect;
    Vec2 corners[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    AddQuad(corners, item.color, kWhiteTexture, false);
}

void WebRenderer::AddQuad(const Vec2 (&corners)[4], Color colour, int texture, bool projective,
                          bool opaque) {
    std::array<float, 4> q =
        projective ? ProjectiveWeights(corners) : std::array<float, 4>{1, 1, 1, 1};
    uint8_t rgba[4];
    Premultiplied(colour, rgba);
    UseBatch(opaque ? kOpaque : kBlended, texture);
    for (int i : kQuadTriangles)
        AddVertex(corners[i], kCornerS[i] * q[i], kCornerT[i] * q[i], q[i], rgba);
}

void WebRenderer::AddVertex(Vec2 p, float s, float t, float q, const uint8_t (&rgba)[4]) {
    frame_.vertices.push_back(
        {p.x + offset_.x, p.y + offset_.y, s, t, q, {rgba[0], rgba[1], rgba[2], rgba[3]}});
    frame_.batches.back() += 1;
}

void WebRenderer::DrawClear(const DrawItem& item) {
    uint8_t rgba[4];
    Premultiplied({item.color.r, item.color.g, item.color.b, 1}, rgba);
    frame_.batches.insert(frame_.batches.end(), {kClear, rgba[0] << 16 | rgba[1] << 8 | rgba[2],
                                                 frame_.VertexCount(), 0});
}

// Consecutive items with the same texture and blending share one draw call.
void WebRenderer::UseBatch(BatchMode mode, int texture) {
    std::vector<int32_t>& batches = frame_.batches;
    size_t n = batches.size();
    if (n >= 4 && batches[n - 4] == mode && batches[n - 3] == texture) return;
    batches.insert(batches.end(), {mode, texture, frame_.VertexCount(), 0});
}

void WebRenderer::EndFrame() {
    sprites_.EndFrame();
    texts_.EndFrame();
}

}  // namespace hf
