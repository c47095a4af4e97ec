// Resizes an image to the pixels it is drawn on (Placement.h): each drawn
// pixel a tent-weighted mean of the image pixels under it (bilinear where the
// image is enlarged), weighted by alpha so that clear pixels lend no colour,
// then turned and mirrored as placed and cut to the part on the screen.
// Pixels are 32-bit ARGB words (SDL_PIXELFORMAT_ARGB8888), straight alpha.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/sdl/Placement.h"

namespace hf {

struct ArgbImage {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // rows from the top
};

// The placement's visible part, partWidth x partHeight pixels from its top left.
ArgbImage ResampleAsPlaced(const ArgbImage& image, const Placement& placement);

// True when every pixel is fully opaque.
bool IsOpaque(const ArgbImage& image);

}  // namespace hf
