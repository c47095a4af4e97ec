#include "platform/web/PngOpacity.h"

#include "platform/render/PngChunks.h"

namespace hf {

namespace {

constexpr int kGreyColour = 0, kRgbColour = 2, kPaletteColour = 3;
constexpr size_t kColourTypeAt = 25;  // in the header chunk, the first

}  // namespace

bool PngDeclaresOpaque(std::string_view head) {
    if (head.size() <= kColourTypeAt || !StartsPng(head)) return false;
    int colourType = static_cast<unsigned char>(head[kColourTypeAt]);
    if (colourType != kGreyColour && colourType != kRgbColour && colourType != kPaletteColour)
        return false;
    return WalkPngChunks(head, [](const PngChunk& chunk) { return chunk.type != "tRNS"; });
}

}  // namespace hf
