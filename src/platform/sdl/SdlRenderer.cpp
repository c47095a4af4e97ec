#include "platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/render/PolylineStroke.h"
#include "platform/render/QuadMap.h"
#include "platform/scene/Resources.h"
#include "platform/sdl/Placement.h"

namespace hf {

namespace {

constexpr float kReferenceWidth = 1080, kReferenceHeight = 2340;  // the art's reference screen
constexpr float kArtDensity = 2;                                  // art pixels per reference pixel
constexpr int kPlainQuadIndices[6] = {0, 1, 2, 0, 2, 3};
// A sprite is drawn as a grid of cells, each a fan of four triangles around
// its centre: SDL's software renderer never takes such a fan for an upright
// rectangle (which it would draw ignoring a quarter turn).
constexpr int kCellFan[12] = {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0};
// SDL's software triangles overflow past about 2^31 for twice a triangle's
// area times the texture's size; cells stay well inside that.
constexpr double kSoftwareCellBudget = 1 << 28;
constexpr int kMaxCellsAcross = 16;

uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

float Distance(Vec2 a, Vec2 b) { return std::hypot(b.x - a.x, b.y - a.y); }

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

float QuadArea(const Vec2 (&c)[4]) {
    return std::fabs(
               Cross({c[2].x - c[0].x, c[2].y - c[0].y}, {c[3].x - c[1].x, c[3].y - c[1].y})) /
           2;
}

// The pixel format the renderer draws into: its window's, else that of the
// surfaces screenshots are drawn on.
Uint32 OutputFormat(SDL_Renderer* renderer) {
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    Uint32 format = window ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
    return format != SDL_PIXELFORMAT_UNKNOWN ? format : Uint32{SDL_PIXELFORMAT_RGB888};
}

}  // namespace

SDL_Color ToSdlColor(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, bool oneFrame)
    : renderer_(renderer), sprites_(renderer), texts_(renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (!software_) return;
    placed_ = std::make_unique<PlacedSprites>(renderer, oneFrame);
    layer_ = std::make_unique<FrameLayer>(renderer, OutputFormat(renderer));
}

void SdlRenderer::Draw(const DrawList& list) {
    bool whole = SetViewport(list);
    width_ = list.width;
    height_ = list.height;
    nominalScale_ =
        std::max(list.width / kReferenceWidth, list.height / kReferenceHeight) / kArtDensity;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    DrawItems(list, whole ? Covered(list) : 0, list.Count());
    sprites_.EndFrame();
    texts_.EndFrame();
    if (placed_) placed_->EndFrame();
}

// The layer holds the area, so only a list drawn over the whole output is
// covered; a border is cleared by the list's Clear.
size_t SdlRenderer::Covered(const DrawList& list) {
    if (!layer_) return 0;
    KeptItems kept = still_.Next(list);
    auto draw = [&](size_t begin, size_t end) { DrawItems(list, begin, end); };
    return layer_->Cover(list, kept, draw) ? kept.count : 0;
}

void SdlRenderer::DrawItems(const DrawList& list, size_t begin, size_t end) {
    for (size_t i = begin; i < end; ++i) PaintItem(list[i], *this);
}

// The list's area where it lies in the window; an image of the list's own size
// (a screenshot) holds just the area. A clear still fills the whole output.
bool SdlRenderer::SetViewport(const DrawList& list) {
    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    bool placed =
        outputWidth >= list.originX + list.width && outputHeight >= list.originY + list.height;
    int x = placed ? list.originX : 0, y = placed ? list.originY : 0;
    const SDL_Rect area{x, outputHeight - y - list.height, list.width, list.height};
    SDL_RenderSetViewport(renderer_, &area);
    return outputWidth == list.width && outputHeight == list.height;
}

void SdlRenderer::DrawClear(const DrawItem& item) {
    SDL_Color c = ToSdlColor(item.color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
}

SDL_Texture* SdlRenderer::SpriteTexture(const DrawItem& item) {
    const Sprite& sprite = *item.sprite;
    float across = Distance(item.corners[0], item.corners[1]) / std::max(sprite.WidthPx(), 1);
    float up = Distance(item.corners[0], item.corners[3]) / std::max(sprite.HeightPx(), 1);
    return sprites_.Get(sprite, std::max({across, up, nominalScale_}), item.color.a);
}

void SdlRenderer::DrawQuad(const DrawItem& item) {
    if (item.sprite) {
        DrawSprite(item);
        return;
    }
    SDL_Color colour = ToSdlColor(item.color);
    SDL_Vertex quad[4];
    for (int i = 0; i < 4; ++i) quad[i] = {ToSdl(item.corners[i]), colour, {0, 0}};
    SDL_RenderGeometry(renderer_, nullptr, quad, 4, kPlainQuadIndices, 6);
}

int SdlRenderer::CellsAcross(const Vec2 (&corners)[4], SDL_Texture* texture) const {
    if (!software_) return 1;
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    double cells = std::sqrt(QuadArea(corners) * std::max(w, h) / kSoftwareCellBudget);
    return std::clamp(static_cast<int>(std::ceil(cells)), 1, kMaxCellsAcross);
}

void SdlRenderer::DrawSprite(const DrawItem& item) {
    if (placed_ && CopyPlaced(item)) return;
    SDL_Texture* texture = SpriteTexture(item);
    if (!texture) return;
    Color c = item.color;
    if (sprites_.Premultiplied()) c = {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
    DrawTexturedQuad(texture, item.corners, ToSdlColor(c));
}

bool SdlRenderer::CopyPlaced(const DrawItem& item) {
    Placement p;
    if (!PlaceUpright(item.corners, width_, height_, p)) return false;
    bool opaque = false;
    SDL_Texture* texture =
        placed_->Get(*item.sprite, p, opaque, [&] { return SpriteTexture(item); });
    if (!texture) return false;
    SDL_Color c = ToSdlColor(item.color);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_SetTextureBlendMode(texture,
                            opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_Rect target{p.x + p.partX, p.y + p.partY, p.partWidth, p.partHeight};
    SDL_RenderCopy(renderer_, texture, nullptr, &target);
    return true;
}

// Split into a grid of cells on the software renderer, whose triangles overflow when large.
void SdlRenderer::DrawTexturedQuad(SDL_Texture* texture, const Vec2 (&corners)[4],
                                   SDL_Color colour) {
    QuadMap map(corners);
    int n = CellsAcross(corners, texture);
    vertices_.clear();
    indices_.clear();
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i)
            AddCell(map, static_cast<float>(i) / n, static_cast<float>(j) / n, 1.0f / n, colour);
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

// One grid cell from (s, t) to (s + size, t + size) of the unit square, y up.
void SdlRenderer::AddCell(const QuadMap& map, float s, float t, float size, SDL_Color colour) {
    const float corners[5][2] = {
        {s, t}, {s + size, t}, {s + size, t + size}, {s, t + size}, {s + size / 2, t + size / 2}};
    int first = static_cast<int>(vertices_.size());
    for (const auto& [u, v] : corners)
        vertices_.push_back({ToSdl(map.At(u, v)), colour, {u, 1 - v}});
    for (int k : kCellFan) indices_.push_back(first + k);
}

// Where `text` drawn `scale` times its rendered size stands for `item`, y down.
SDL_FRect SdlRenderer::TextTarget(const DrawItem& item, const TextTextures::Text& text,
                                  float scale) const {
    float w = text.width * scale, h = text.height * scale;
    float x = item.align == TextAlign::Left    ? item.anchor.x
              : item.align == TextAlign::Right ? item.anchor.x - w
                                               : item.anchor.x - w * 0.5f;
    float firstBaseline = item.anchor.y - item.size * kBaselineDropEm +
                          (text.lines - 1) * text.lineSkip * scale * 0.5f;
    return {x, height_ - (firstBaseline + text.ascent * scale), w, h};
}

// The software renderer copies a text rendered at its size to the pixel
// (rounded) as it is, on whole pixels; it scales only those above the cap.
void SdlRenderer::DrawText(const DrawItem& item) {
    const TextTextures::Text* text = texts_.Get(item.text, item.size, item.align);
    if (!text) return;
    SDL_Color c = ToSdlColor(item.color);
    SDL_SetTextureColorMod(text->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(text->texture, c.a);
    if (!software_) {
        SDL_FRect target = TextTarget(item, *text, text->scale);
        SDL_RenderCopyF(renderer_, text->texture, nullptr, &target);
    } else if (std::lround(item.size) <= TextTextures::kMaxRenderedPx) {
        SDL_FRect target = TextTarget(item, *text, 1);
        SDL_Rect whole{static_cast<int>(std::lround(target.x)),
                       static_cast<int>(std::lround(target.y)), text->width, text->height};
        SDL_RenderCopy(renderer_, text->texture, nullptr, &whole);
    } else {
        DrawScaledText(*text, TextTarget(item, *text, text->scale), c);
    }
}

void SdlRenderer::DrawScaledText(const TextTextures::Text& text, const SDL_FRect& target,
                                 SDL_Color colour) {
    SDL_SetTextureColorMod(text.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(text.texture, 255);
    float bottom = height_ - target.y - target.h, top = height_ - target.y;
    const Vec2 corners[4] = {{target.x, bottom},
                             {target.x + target.w, bottom},
                             {target.x + target.w, top},
                             {target.x, top}};
    DrawTexturedQuad(text.texture, corners, colour);
}

void SdlRenderer::DrawLine(const DrawItem& item) {
    StrokePolyline(item.points, item.width, edges_);
    vertices_.clear();
    indices_.clear();
    SDL_Color c = ToSdlColor(item.color);
    for (Vec2 edge : edges_) vertices_.push_back({ToSdl(edge), c, {0, 0}});
    for (int v = 0; v + 3 < static_cast<int>(vertices_.size()); v += 2)
        indices_.insert(indices_.end(), {v, v + 1, v + 2, v + 1, v + 3, v + 2});
    if (indices_.empty()) return;
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

void SdlRenderer::DrawRect(const DrawItem& item) {
    SDL_Color c = ToSdlColor(item.color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_FRect r{item.rect.x, height_ - (item.rect.y + item.rect.h), item.rect.w, item.rect.h};
    SDL_RenderFillRectF(renderer_, &r);
}

}  // namespace hf
