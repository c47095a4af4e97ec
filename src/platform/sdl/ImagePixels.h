// Pixel work on decoded images before they become textures. Surfaces are
// SDL_PIXELFORMAT_RGBA32 with straight (not premultiplied) alpha.
#pragma once

struct SDL_Surface;

namespace hf {

// A new surface half as wide and high (rounded up), each pixel the
// alpha-weighted mean of its 2x2 block, so transparent texels lend no colour.
// Returns nullptr when out of memory.
SDL_Surface* HalveSurface(const SDL_Surface& source);
// True when every pixel is fully opaque: such an image is drawn without blending.
bool IsOpaque(const SDL_Surface& surface);
// Multiplies colour by alpha in place.
void PremultiplyAlpha(SDL_Surface& surface);

}  // namespace hf
