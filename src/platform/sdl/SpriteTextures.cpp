#include "platform/sdl/SpriteTextures.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/core/Error.h"
#include "platform/scene/Resources.h"
#include "platform/sdl/ImagePixels.h"
#include "platform/sdl/PngReader.h"

namespace hf {

namespace {

SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// The software renderer's triangles take the nearest texel; accelerated ones filter.
bool SamplesNearestTexel(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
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

// Fills a static RGBA32 texture from the top down, a band of rows at a time,
// so that no full copy of the image is ever made.
class TextureFill {
public:
    TextureFill(SDL_Texture* texture, int width, bool premultiply)
        : texture_(texture),
          width_(width),
          premultiply_(premultiply),
          band_(static_cast<size_t>(width) * 4 * kBandRows) {}
    void Add(const uint8_t* row) {
        uint8_t* copy = band_.data() + static_cast<size_t>(rowsInBand_++) * width_ * 4;
        std::copy(row, row + width_ * 4, copy);
        opaque_ = opaque_ && RowIsOpaque(copy, width_);
        if (premultiply_) PremultiplyRow(copy, width_);
        if (rowsInBand_ == kBandRows) Upload();
    }
    // False when a band could not be uploaded (SDL's error says why).
    bool Finish() {
        Upload();
        return !failed_;
    }
    bool Opaque() const { return opaque_; }

private:
    void Upload() {
        if (rowsInBand_ == 0) return;
        SDL_Rect rows{0, top_, width_, rowsInBand_};
        failed_ = SDL_UpdateTexture(texture_, &rows, band_.data(), width_ * 4) != 0 || failed_;
        top_ += rowsInBand_;
        rowsInBand_ = 0;
    }
    static constexpr int kBandRows = 32;
    SDL_Texture* texture_;
    int width_;
    bool premultiply_;
    std::vector<uint8_t> band_;
    int rowsInBand_ = 0, top_ = 0;
    bool opaque_ = true, failed_ = false;
};

// Stored texels per nominal pixel of the sprite: below 1 for an image stored
// at fewer pixels than it is drawn for; 1 when the image cannot be read.
float StoredDensity(const PngReader& png, const Sprite& sprite) {
    if (png.Width() <= 0 || png.Height() <= 0 || sprite.WidthPx() <= 0 || sprite.HeightPx() <= 0)
        return 1;
    return std::min(static_cast<float>(png.Width()) / static_cast<float>(sprite.WidthPx()),
                    static_cast<float>(png.Height()) / static_cast<float>(sprite.HeightPx()));
}

// The image of `png` halved `level` times (doubled, below zero) as a texture,
// read a few rows at a time; nullptr, with `error` set, when it cannot be made.
SDL_Texture* ScaledTexture(SDL_Renderer* renderer, PngReader& png, int level, bool premultiply,
                           bool& opaque, std::string& error) {
    SDL_Texture* texture = nullptr;
    std::optional<TextureFill> fill;
    auto start = [&](int width, int height) -> std::string {
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                    width, height);
        if (!texture) return SDL_GetError();
        fill.emplace(texture, width, premultiply);
        return {};
    };
    auto add = [&](const uint8_t* row) { fill->Add(row); };
    error =
        level >= 0 ? ReadReduced(png, level, start, add) : ReadEnlarged(png, -level, start, add);
    if (error.empty() && !fill->Finish()) error = SDL_GetError();
    if (error.empty()) {
        opaque = fill->Opaque();
        return texture;
    }
    if (texture) SDL_DestroyTexture(texture);
    return nullptr;
}

}  // namespace

int ReductionFor(float drawnScale) {
    if (!(drawnScale < 1)) return 0;
    if (drawnScale <= 0) return SpriteTextures::kMaxReduction;
    int reduction = static_cast<int>(std::floor(std::log2(1 / drawnScale)));
    return reduction < SpriteTextures::kMaxReduction ? reduction : SpriteTextures::kMaxReduction;
}

int EnlargementFor(float drawnScale, float density) {
    int wanted = drawnScale > 1 ? static_cast<int>(std::ceil(std::log2(drawnScale))) : 0;
    int toNominal = density < 1 ? static_cast<int>(std::lround(std::log2(1 / density))) : 0;
    return std::clamp(wanted, 0, toNominal);
}

SpriteTextures::SpriteTextures(SDL_Renderer* renderer)
    : renderer_(renderer),
      premultiplied_(SupportsPremultipliedBlend(renderer)),
      nearestTexels_(SamplesNearestTexel(renderer)) {}

SpriteTextures::~SpriteTextures() {
    for (auto& [sprite, entry] : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

SDL_Texture* SpriteTextures::Get(const Sprite& sprite, float drawnScale, float alpha) {
    Entry& entry = entries_[&sprite];
    entry.lastUsed = frame_;
    bool needsLoad = !entry.texture || LevelFor(drawnScale, entry.density) < entry.level;
    if (needsLoad && !entry.failed) Load(sprite, drawnScale, entry);
    if (!entry.texture) return nullptr;
    bool blends = !entry.opaque || alpha < 1;
    SDL_SetTextureBlendMode(entry.texture, !blends          ? SDL_BLENDMODE_NONE
                                           : premultiplied_ ? PremultipliedBlend()
                                                            : SDL_BLENDMODE_BLEND);
    return entry.texture;
}

void SpriteTextures::Load(const Sprite& sprite, float drawnScale, Entry& entry) {
    PngReader png(sprite.File());
    const float density = StoredDensity(png, sprite);
    const int level = LevelFor(drawnScale, density);
    std::string error;
    SDL_Texture* texture =
        ScaledTexture(renderer_, png, level, premultiplied_, entry.opaque, error);
    if (!texture) {
        entry.failed = true;
        HF_WARN("sdl", "cannot make a texture of " + sprite.File().string() + ": " + error);
        return;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    entry.texture = texture;
    entry.level = level;
    entry.density = density;
}

int SpriteTextures::LevelFor(float drawnScale, float density) const {
    const float perTexel = drawnScale / density;
    if (perTexel < 1 || !nearestTexels_) return ReductionFor(perTexel);
    return -EnlargementFor(perTexel, density);
}

void SpriteTextures::EndFrame() {
    ++frame_;
    FreeUnused();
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
