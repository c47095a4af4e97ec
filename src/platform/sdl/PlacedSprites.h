// Sprites made to measure for SDL's software renderer, which copies a texture
// of the drawn size plainly and fast but scales, turns or maps one onto
// triangles pixel by pixel, some of it through temporary surfaces. For an
// upright (mirrored, quarter-turned) sprite this keeps a texture of exactly
// its placement (Placement.h): resized from the sprite's texture, turned and
// cut to the screen. One is made only for a placement drawn on two frames
// running, so that an animation's every size costs none; making them takes
// at most kBuildBudgetMs a frame (at least one), and one unused for
// kKeepFrames is freed. Until its texture exists a sprite is drawn as before.
// A renderer of one frame (a screenshot) makes them all at once.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/sdl/Placement.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace hf {

class Sprite;

class PlacedSprites {
public:
    // `oneFrame`: for a renderer that draws a single frame (a screenshot),
    // which makes every texture at once.
    PlacedSprites(SDL_Renderer* renderer, bool oneFrame);
    ~PlacedSprites();
    PlacedSprites(const PlacedSprites&) = delete;
    PlacedSprites& operator=(const PlacedSprites&) = delete;

    // The texture of `sprite` as `placement` shows it (partWidth x partHeight;
    // `opaque` when all its pixels are), or nullptr while there is none yet.
    // `source()` gives the sprite's texture to resize, only when one is made
    // (nullptr: it cannot be).
    template <class Source>
    SDL_Texture* Get(const Sprite& sprite, const Placement& placement, bool& opaque,
                     Source source) {
        Entry& entry = Use(sprite, placement);
        if (wantsBuild_) Build(entry, source());
        opaque = entry.opaque;
        return entry.texture;
    }
    // Call once a frame.
    void EndFrame();

    static constexpr uint64_t kKeepFrames = 30;
    static constexpr double kBuildBudgetMs = 4;

private:
    struct Entry {
        const Sprite* sprite = nullptr;
        Placement shape;
        SDL_Texture* texture = nullptr;
        bool opaque = false, failed = false;
        uint64_t firstUsed = 0, lastUsed = 0;
    };
    // The entry of this placement, marked used; sets wantsBuild_.
    Entry& Use(const Sprite& sprite, const Placement& placement);
    bool MayBuild(const Entry& entry) const;
    void Build(Entry& entry, SDL_Texture* source);

    SDL_Renderer* renderer_;
    bool oneFrame_;
    std::unordered_multimap<const Sprite*, Entry> entries_;
    uint64_t frame_ = 0;
    uint64_t buildStart_ = 0;
    bool wantsBuild_ = false;  // performance counter at this frame's first build, 0: none yet
};

}  // namespace hf
