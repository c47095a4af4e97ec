#include "platform/sdl/ImagePixels.h"

#include <SDL.h>

#include <cstdint>

namespace hf {

namespace {

const uint8_t* PixelAt(const SDL_Surface& s, int x, int y) {
    return static_cast<const uint8_t*>(s.pixels) + y * s.pitch + x * 4;
}

// One destination pixel from the up to four source pixels of its block.
void AverageBlock(const SDL_Surface& source, int x, int y, uint8_t* out) {
    uint32_t sum[3] = {0, 0, 0}, alpha = 0, samples = 0;
    for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
            int sx = x * 2 + dx, sy = y * 2 + dy;
            if (sx >= source.w || sy >= source.h) continue;
            const uint8_t* p = PixelAt(source, sx, sy);
            for (int c = 0; c < 3; ++c) sum[c] += p[c] * p[3];
            alpha += p[3];
            ++samples;
        }
    }
    for (int c = 0; c < 3; ++c)
        out[c] = alpha ? static_cast<uint8_t>((sum[c] + alpha / 2) / alpha) : 0;
    out[3] = static_cast<uint8_t>((alpha + samples / 2) / samples);
}

}  // namespace

SDL_Surface* HalveSurface(const SDL_Surface& source) {
    int w = (source.w + 1) / 2, h = (source.h + 1) / 2;
    SDL_Surface* half = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!half) return nullptr;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            AverageBlock(source, x, y,
                         static_cast<uint8_t*>(half->pixels) + y * half->pitch + x * 4);
    return half;
}

bool IsOpaque(const SDL_Surface& surface) {
    for (int y = 0; y < surface.h; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(surface.pixels) + y * surface.pitch;
        for (int x = 0; x < surface.w; ++x)
            if (row[x * 4 + 3] != 255) return false;
    }
    return true;
}

void PremultiplyAlpha(SDL_Surface& surface) {
    for (int y = 0; y < surface.h; ++y) {
        uint8_t* row = static_cast<uint8_t*>(surface.pixels) + y * surface.pitch;
        for (int x = 0; x < surface.w; ++x) {
            uint8_t* p = row + x * 4;
            for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>((p[c] * p[3] + 127) / 255);
        }
    }
}

}  // namespace hf
