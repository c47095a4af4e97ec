// PNG output of a palette image (Quantise.h) at the lowest bit depth that holds it, compressed as
// tightly as zlib goes, the same bytes on every run.
#pragma once

#include <filesystem>

#include "Quantise.h"

namespace art {

struct PixelSize {
    int width = 0, height = 0;
};

// Writes the image of `stored` pixels painted for `nominal` ones; a nominal size other than the
// stored one goes into a "hexfill-size" text chunk right after the header
// (platform/render/PngInfo.h). Throws std::runtime_error on failure.
void WritePng(const IndexedImage& image, PixelSize stored, PixelSize nominal,
              const std::filesystem::path& file);

}  // namespace art
