// The textures of sprites for one SDL renderer. A sprite's PNG is decoded on
// first use and reduced by the largest power of two that keeps at least one
// texel per drawn pixel (sharp edges without mipmaps, and a fraction of the
// memory on a small window); it is reloaded finer when drawn larger, and freed
// once unused for half a second, so that a scene's art has left by the time
// the player goes on to the next (the art of three scenes at once is most of
// the desktop game's memory). Texels are those the image is stored at, which
// may be fewer than its sprite's nominal pixels. Where the renderer samples
// the nearest texel (the software renderer), an image drawn larger than it is
// stored is enlarged smoothly on decoding instead, at most to its nominal size.
#pragma once

#include <cstdint>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace hf {

class Sprite;

class SpriteTextures {
public:
    explicit SpriteTextures(SDL_Renderer* renderer);
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // The texture for `sprite` drawn at `drawnScale` drawn pixels per nominal
    // pixel (those of Sprite::WidthPx), set to blend unless both image and
    // `alpha` are opaque; nullptr when its image cannot be decoded (logged once).
    SDL_Texture* Get(const Sprite& sprite, float drawnScale, float alpha);
    // True when textures hold premultiplied colour (the renderer supports
    // the matching blend), so filtering never bleeds dark edges.
    bool Premultiplied() const { return premultiplied_; }
    // Call once a frame.
    void EndFrame();

    static constexpr int kMaxReduction = 4;      // at most 1/16 of the image's size
    static constexpr uint64_t kKeepFrames = 30;  // frames an unused texture is kept

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int level = 0;      // halvings applied to the image; below zero, doublings
        float density = 1;  // stored texels per nominal pixel
        bool opaque = false;
        uint64_t lastUsed = 0;
        bool failed = false;
    };
    void Load(const Sprite& sprite, float drawnScale, Entry& entry);
    // Halvings, or doublings below zero, for an image stored at `density`
    // texels per nominal pixel.
    int LevelFor(float drawnScale, float density) const;
    void FreeUnused();

    SDL_Renderer* renderer_;
    bool premultiplied_ = false;
    bool nearestTexels_ = false;
    std::unordered_map<const Sprite*, Entry> entries_;
    uint64_t frame_ = 0;
};

// Halvings of an image drawn at `drawnScale` drawn pixels per texel that keep
// a texel per pixel.
int ReductionFor(float drawnScale);
// Doublings of an image drawn at `drawnScale` drawn pixels per texel that
// leave it drawn at a pixel a texel or less, but none past the nominal size of
// an image stored at `density` texels per nominal pixel.
int EnlargementFor(float drawnScale, float density);

}  // namespace hf
