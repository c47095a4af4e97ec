#include "platform/sdl/PlacedSprites.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/Error.h"
#include "platform/scene/Resources.h"
#include "platform/sdl/Resample.h"

namespace hf {

namespace {

// The pixels of `texture`, copied through a target of its size (textures
// themselves cannot be read back).
ArgbImage ReadTexture(SDL_Renderer* renderer, SDL_Texture* texture) {
    ArgbImage image;
    SDL_QueryTexture(texture, nullptr, nullptr, &image.width, &image.height);
    SDL_Texture* copy = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_TARGET, image.width, image.height);
    if (!copy) return {};
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, copy);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    image.pixels.resize(static_cast<size_t>(image.width) * image.height);
    bool read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                     image.pixels.data(), image.width * 4) == 0;
    SDL_SetRenderTarget(renderer, previous);
    SDL_DestroyTexture(copy);
    return read ? image : ArgbImage{};
}

SDL_Texture* Upload(SDL_Renderer* renderer, const ArgbImage& image) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!texture) return nullptr;
    if (SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    return texture;
}

double MillisecondsSince(uint64_t counter) {
    return static_cast<double>(SDL_GetPerformanceCounter() - counter) * 1000 /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

PlacedSprites::PlacedSprites(SDL_Renderer* renderer, bool oneFrame)
    : renderer_(renderer), oneFrame_(oneFrame) {}

PlacedSprites::~PlacedSprites() {
    for (auto& [sprite, entry] : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

PlacedSprites::Entry& PlacedSprites::Use(const Sprite& sprite, const Placement& placement) {
    auto [first, last] = entries_.equal_range(&sprite);
    auto found = std::find_if(first, last,
                              [&](const auto& e) { return e.second.shape.SameShapeAs(placement); });
    Entry& entry = found != last ? found->second
                                 : entries_
                                       .emplace(&sprite, Entry{&sprite, placement, nullptr, false,
                                                               false, frame_, frame_})
                                       ->second;
    wantsBuild_ = !entry.texture && MayBuild(entry);
    entry.lastUsed = frame_;
    return entry;
}

// Drawn on the frame before as well, and this frame's budget not spent.
bool PlacedSprites::MayBuild(const Entry& entry) const {
    if (entry.failed) return false;
    if (oneFrame_) return true;
    if (entry.firstUsed == frame_ || entry.lastUsed + 1 < frame_) return false;
    return buildStart_ == 0 || MillisecondsSince(buildStart_) < kBuildBudgetMs;
}

void PlacedSprites::Build(Entry& entry, SDL_Texture* source) {
    if (buildStart_ == 0) buildStart_ = SDL_GetPerformanceCounter();
    ArgbImage image = source ? ReadTexture(renderer_, source) : ArgbImage{};
    if (!image.pixels.empty()) {
        ArgbImage placed = ResampleAsPlaced(image, entry.shape);
        entry.opaque = IsOpaque(placed);
        entry.texture = Upload(renderer_, placed);
    }
    entry.failed = entry.texture == nullptr;
    if (entry.failed && source)
        HF_WARN("sdl", "cannot fit " + entry.sprite->File().string() + ": " + SDL_GetError());
}

void PlacedSprites::EndFrame() {
    ++frame_;
    buildStart_ = 0;
    for (auto it = entries_.begin(); it != entries_.end();) {
        bool unused = frame_ - it->second.lastUsed > kKeepFrames;
        if (unused && it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = unused ? entries_.erase(it) : std::next(it);
    }
}

}  // namespace hf
