#include "platform/sdl/SpriteTextures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/Error.h"
#include "platform/Resources.h"
#include "platform/sdl/ImagePixels.h"

namespace hf {

namespace {

SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// The software renderer has no custom blend modes; accelerated ones do.
bool SupportsPremultipliedBlend(SDL_Renderer* renderer) {
    SDL_Texture* probe =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (!probe) return false;
    bool supported = SDL_SetTextureBlendMode(probe, PremultipliedBlend()) == 0;
    SDL_DestroyTexture(probe);
    return supported;
}

// The decoded image in RGBA32, reduced `reduction` times; nullptr on failure.
SDL_Surface* DecodeReduced(const Sprite& sprite, int reduction) {
    SDL_Surface* image = IMG_Load(sprite.File().c_str());
    if (image && image->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(image);
        image = converted;
    }
    for (int i = 0; image && i < reduction && (image->w > 1 || image->h > 1); ++i) {
        SDL_Surface* half = HalveSurface(*image);
        SDL_FreeSurface(image);
        image = half;
    }
    return image;
}

}  // namespace

int ReductionFor(float drawnScale) {
    if (!(drawnScale < 1)) return 0;
    if (drawnScale <= 0) return SpriteTextures::kMaxReduction;
    int reduction = static_cast<int>(std::floor(std::log2(1 / drawnScale)));
    return reduction < SpriteTextures::kMaxReduction ? reduction : SpriteTextures::kMaxReduction;
}

SpriteTextures::SpriteTextures(SDL_Renderer* renderer)
    : renderer_(renderer), premultiplied_(SupportsPremultipliedBlend(renderer)) {}

SpriteTextures::~SpriteTextures() {
    for (auto& [sprite, entry] : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

SDL_Texture* SpriteTextures::Get(const Sprite& sprite, float drawnScale, float alpha) {
    Entry& entry = entries_[&sprite];
    entry.lastUsed = frame_;
    int reduction = ReductionFor(drawnScale);
    bool needsLoad = !entry.texture || reduction < entry.reduction;
    if (needsLoad && !entry.failed) Load(sprite, reduction, entry);
    if (!entry.texture) return nullptr;
    bool blends = !entry.opaque || alpha < 1;
    SDL_SetTextureBlendMode(entry.texture, !blends          ? SDL_BLENDMODE_NONE
                                           : premultiplied_ ? PremultipliedBlend()
                                                            : SDL_BLENDMODE_BLEND);
    return entry.texture;
}

void SpriteTextures::Load(const Sprite& sprite, int reduction, Entry& entry) {
    SDL_Surface* image = DecodeReduced(sprite, reduction);
    entry.opaque = image && IsOpaque(*image);
    if (image && premultiplied_) PremultiplyAlpha(*image);
    SDL_Texture* texture = image ? SDL_CreateTextureFromSurface(renderer_, image) : nullptr;
    if (image) SDL_FreeSurface(image);
    if (!texture) {
        entry.failed = true;
        HF_WARN("sdl",
                "cannot make a texture of " + sprite.File().string() + ": " + SDL_GetError());
        return;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    entry.texture = texture;
    entry.reduction = reduction;
}

void SpriteTextures::EndFrame() {
    if (++frame_ % 60 == 0) FreeUnused();
}

void SpriteTextures::FreeUnused() {
    bool freed = false;
    for (auto it = entries_.begin(); it != entries_.end();) {
        bool unused = frame_ - it->second.lastUsed > kKeepFrames;
        if (unused && it->second.texture) SDL_DestroyTexture(it->second.texture), freed = true;
        it = unused ? entries_.erase(it) : std::next(it);
    }
#ifdef __GLIBC__
    if (freed) malloc_trim(0);  // a scene's images are megabytes: give them back to the system
#endif
}

}  // namespace hf
