// Palette reduction for the PNG output: at most 256 colours for an image, picked the same way on
// every machine (integer arithmetic, sorting with a total order, fixed iteration limits).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Colour.h"

namespace art {

struct IndexedImage {
    std::vector<Rgba8> palette;    // translucent entries first, so that the PNG's tRNS stays short
    std::vector<uint8_t> indices;  // one a pixel
};

// Keeps every colour exactly when there are at most maxColours (fully transparent pixels count as
// one); otherwise picks maxColours by median cut, refined by k-means, with colour distances taken
// premultiplied by alpha: what the image adds when it is drawn over anything. Pixels then map to
// their nearest entry through a dither down the rows of `width` pixels, so that gradients show no
// bands. maxColours is 2 to 256.
IndexedImage Quantise(std::span<const Rgba8> pixels, int width, int maxColours);

}  // namespace art
