#include "platform/web/PngOpacity.h"

#include <cstdint>

namespace hf {

namespace {

constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
constexpr int kGreyColour = 0, kRgbColour = 2, kPaletteColour = 3;
constexpr size_t kColourTypeAt = 25;  // in the header chunk, the first

uint32_t BigEndian32(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return (uint32_t{b[0]} << 24) | (uint32_t{b[1]} << 16) | (uint32_t{b[2]} << 8) | b[3];
}

}  // namespace

bool PngDeclaresOpaque(std::string_view head) {
    if (head.size() <= kColourTypeAt || !head.starts_with(kSignature) ||
        head.substr(12, 4) != "IHDR")
        return false;
    int colourType = static_cast<unsigned char>(head[kColourTypeAt]);
    if (colourType != kGreyColour && colourType != kRgbColour && colourType != kPaletteColour)
        return false;
    for (size_t at = kSignature.size(); at + 8 <= head.size();) {
        std::string_view kind = head.substr(at + 4, 4);
        if (kind == "tRNS") return false;
        if (kind == "IDAT" || kind == "IEND") return true;
        at += 12 + size_t{BigEndian32(head.data() + at)};
    }
    return false;
}

}  // namespace hf
