#include "platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/Resources.h"

namespace hf {

namespace {

constexpr float kReferenceWidth = 1080, kReferenceHeight = 2340;  // the art's reference screen
constexpr float kArtDensity = 2;                                  // art pixels per reference pixel
constexpr int kPlainQuadIndices[6] = {0, 1, 2, 0, 2, 3};
// A sprite is a fan of four triangles around the meeting of its diagonals:
// true to a perspective's centre, and never taken by SDL's software renderer
// for an upright rectangle (which it would draw ignoring a quarter turn).
constexpr int kSpriteQuadIndices[12] = {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0};
// Texture coordinates of the corners bottom-left, bottom-right, top-right,
// top-left, and of the diagonals' meeting.
constexpr SDL_FPoint kQuadUv[5] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}, {0.5f, 0.5f}};

uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

float Distance(Vec2 a, Vec2 b) { return std::hypot(b.x - a.x, b.y - a.y); }

Vec2 Normalised(Vec2 v) {
    float length = std::hypot(v.x, v.y);
    return length > 0 ? Vec2{v.x / length, v.y / length} : Vec2{};
}

Vec2 Perpendicular(Vec2 d) { return {-d.y, d.x}; }

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Where the diagonals bottom-left to top-right and bottom-right to top-left
// meet; the corners' mean for a quad folded flat.
Vec2 DiagonalsMeet(const Vec2 (&c)[4]) {
    Vec2 d1{c[2].x - c[0].x, c[2].y - c[0].y}, d2{c[3].x - c[1].x, c[3].y - c[1].y};
    Vec2 r{c[1].x - c[0].x, c[1].y - c[0].y};
    float denominator = Cross(d1, d2);
    if (std::fabs(denominator) < 1e-6f)
        return {(c[0].x + c[1].x + c[2].x + c[3].x) / 4, (c[0].y + c[1].y + c[2].y + c[3].y) / 4};
    float t = Cross(r, d2) / denominator;
    return {c[0].x + d1.x * t, c[0].y + d1.y * t};
}

// The offset from a polyline's point to its edge on the left: half the width
// along the mitred normal of the segments before (`in`) and after (`out`).
Vec2 MiterOffset(Vec2 in, Vec2 out, float halfWidth) {
    Vec2 n = Normalised(
        {Perpendicular(in).x + Perpendicular(out).x, Perpendicular(in).y + Perpendicular(out).y});
    float cosine = n.x * Perpendicular(out).x + n.y * Perpendicular(out).y;
    float length = halfWidth / std::max(cosine, 0.5f);  // sharp turns are cut at twice the width
    return {n.x * length, n.y * length};
}

}  // namespace

SDL_Color ToSdlColor(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), sprites_(renderer), texts_(renderer) {}

void SdlRenderer::Draw(const DrawList& list) {
    height_ = static_cast<float>(list.height);
    nominalScale_ =
        std::max(list.width / kReferenceWidth, list.height / kReferenceHeight) / kArtDensity;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const DrawItem& item : list) {
        switch (item.kind) {
            case DrawItem::Kind::Clear:
                Clear(item);
                break;
            case DrawItem::Kind::Quad:
                DrawQuad(item);
                break;
            case DrawItem::Kind::Text:
                DrawText(item);
                break;
            case DrawItem::Kind::Line:
                DrawLine(item);
                break;
            case DrawItem::Kind::Rect:
                DrawRect(item);
                break;
        }
    }
    sprites_.EndFrame();
}

void SdlRenderer::Clear(const DrawItem& item) {
    SDL_Color c = ToSdlColor(item.color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
}

SDL_Texture* SdlRenderer::SpriteTexture(const DrawItem& item) {
    const Sprite& sprite = *item.sprite;
    float across = Distance(item.corners[0], item.corners[1]) / std::max(sprite.WidthPx(), 1);
    float up = Distance(item.corners[0], item.corners[3]) / std::max(sprite.HeightPx(), 1);
    return sprites_.Get(sprite, std::max({across, up, nominalScale_}));
}

void SdlRenderer::DrawQuad(const DrawItem& item) {
    SDL_Texture* texture = item.sprite ? SpriteTexture(item) : nullptr;
    if (item.sprite && !texture) return;
    Color c = item.color;
    if (texture && sprites_.Premultiplied()) c = {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
    SDL_Color colour = ToSdlColor(c);
    SDL_Vertex quad[5];
    for (int i = 0; i < 4; ++i) quad[i] = {ToSdl(item.corners[i]), colour, kQuadUv[i]};
    if (!texture) {
        SDL_RenderGeometry(renderer_, nullptr, quad, 4, kPlainQuadIndices, 6);
        return;
    }
    quad[4] = {ToSdl(DiagonalsMeet(item.corners)), colour, kQuadUv[4]};
    SDL_RenderGeometry(renderer_, texture, quad, 5, kSpriteQuadIndices, 12);
}

void SdlRenderer::DrawText(const DrawItem& item) {
    const TextTextures::Text* text = texts_.Get(item.text, item.size, item.align);
    if (!text) return;
    float w = text->width * text->scale, h = text->height * text->scale;
    float x = item.align == TextAlign::Left    ? item.anchor.x
              : item.align == TextAlign::Right ? item.anchor.x - w
                                               : item.anchor.x - w * 0.5f;
    float firstBaseline = item.anchor.y - item.size * kBaselineDropEm +
                          (text->lines - 1) * text->lineSkip * text->scale * 0.5f;
    SDL_FRect target{x, height_ - (firstBaseline + text->ascent * text->scale), w, h};
    SDL_Color c = ToSdlColor(item.color);
    SDL_SetTextureColorMod(text->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(text->texture, c.a);
    SDL_RenderCopyF(renderer_, text->texture, nullptr, &target);
}

void SdlRenderer::DrawLine(const DrawItem& item) {
    vertices_.clear();
    indices_.clear();
    SDL_Color c = ToSdlColor(item.color);
    const std::vector<Vec2>& p = item.points;
    float half = item.width * 0.5f;
    Vec2 in{};
    for (size_t i = 0; i < p.size(); ++i) {
        Vec2 out = i + 1 < p.size() ? Normalised({p[i + 1].x - p[i].x, p[i + 1].y - p[i].y}) : in;
        if (i + 1 < p.size() && out.x == 0 && out.y == 0) continue;  // a repeated point
        Vec2 offset = MiterOffset(i == 0 ? out : in, out, half);
        vertices_.push_back({ToSdl({p[i].x + offset.x, p[i].y + offset.y}), c, {0, 0}});
        vertices_.push_back({ToSdl({p[i].x - offset.x, p[i].y - offset.y}), c, {0, 0}});
        in = out;
    }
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
