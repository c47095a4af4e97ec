// The offline network's placeholders: the banner strip and the full-screen card,
// whose images carry the "Advertisement" mark.
#include <algorithm>

#include "platform/ads/OfflineNetwork.h"
#include "platform/core/Engine.h"
#include "platform/render/DrawList.h"

namespace hf::ads {
namespace {

// Adaptive banners grow with the width, within what the screen can spare.
float BannerHeight(BannerSize size, float width, float screenHeight) {
    if (!size.adaptive) return 50;
    float share = size.orientation == Orientation::Portrait ? 0.15f : 0.2f;
    return std::clamp(width / 6.4f, 50.0f, std::max(50.0f, screenHeight * share));
}

void AddQuad(DrawList& list, const Sprite* sprite, Rect r) {
    DrawItem& item = list.Add(DrawItem::Kind::Quad);
    item.sprite = sprite;
    item.corners[0] = {r.x, r.y};
    item.corners[1] = {r.x + r.w, r.y};
    item.corners[2] = {r.x + r.w, r.y + r.h};
    item.corners[3] = {r.x, r.y + r.h};
}

// The card picture's own shade over the game (its navy at 92%).
constexpr Color kCardShade{0.039f, 0.059f, 0.153f, 0.92f};

void AddShade(DrawList& list, Rect r) {
    if (r.w <= 0 || r.h <= 0) return;
    DrawItem& item = list.Add(DrawItem::Kind::Rect);
    item.rect = r;
    item.color = kCardShade;
}

}  // namespace

void OfflineNetwork::Draw(DrawList& list) {
    if (!placeholders_) return;
    for (const auto& [ad, state] : ads_)
        if (state.format == Format::Banner && state.loaded) DrawBanner(list, state);
    if (showing_ != 0) DrawFullScreen(list);
}

void OfflineNetwork::DrawBanner(DrawList& list, const AdState& state) {
    float screenW = static_cast<float>(list.width);
    float w = state.size.width == BannerSize::kFullWidth
                  ? screenW
                  : std::min(static_cast<float>(state.size.width), screenW);
    float h = BannerHeight(state.size, w, static_cast<float>(list.height));
    float y = state.position == BannerPosition::Bottom ? 0 : list.height - h;
    Rect strip{(screenW - w) / 2, y, w, h};
    AddQuad(list, LoadSprite(kBannerSprite, bannerSprite_), strip);
}

// At the card's own shape, as large as the screen allows, centred; the bands it
// leaves, and the list's bleed, get the shade its picture lays over the game.
void OfflineNetwork::DrawFullScreen(DrawList& list) {
    const Sprite* card = LoadSprite(kFullScreenSprite, cardSprite_);
    float w = static_cast<float>(list.width), h = static_cast<float>(list.height);
    float aspect = static_cast<float>(card->WidthPx()) / static_cast<float>(card->HeightPx());
    float cardW = std::min(w, h * aspect), cardH = std::min(h, w / aspect);
    Rect placed{(w - cardW) / 2, (h - cardH) / 2, cardW, cardH};
    const float left = -static_cast<float>(list.bleed.left),
                bottom = -static_cast<float>(list.bleed.bottom);
    const float right = w + list.bleed.right, top = h + list.bleed.top;
    AddShade(list, {left, bottom, placed.x - left, top - bottom});
    AddShade(list, {placed.x + cardW, bottom, right - placed.x - cardW, top - bottom});
    AddShade(list, {placed.x, bottom, cardW, placed.y - bottom});
    AddShade(list, {placed.x, placed.y + cardH, cardW, top - placed.y - cardH});
    AddQuad(list, card, placed);
}

const Sprite* OfflineNetwork::LoadSprite(const char* path, const Sprite*& cache) {
    if (!cache) cache = &engine_->GetResources().LoadSprite(path);
    return cache;
}

}  // namespace hf::ads
