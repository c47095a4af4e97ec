// The sizes a PNG file states before its pixels. An image may be stored at
// fewer pixels than the size it was painted for (its nominal size, which is
// what a sprite measures in the world); renderers stretch the stored pixels
// over the nominal quad. The art tool then records the nominal size in a tEXt
// chunk before the pixels, keyword "hexfill-size", text "W H" in decimal
// pixels. Files without one are nominally their stored size.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace hf {

struct PngInfo {
    int width = 0, height = 0;                // stored pixels, from the header chunk
    int nominalWidth = 0, nominalHeight = 0;  // painted-for pixels
};

inline constexpr std::string_view kPngSizeKeyword = "hexfill-size";
// Enough of a file of the art tool, which writes its chunk right after the header.
inline constexpr size_t kArtPngHeadBytes = 80;

// Reads `info` from the first bytes of a PNG file: the whole file, or at least
// every byte before its first IDAT chunk. The stored size needs the first 24;
// chunks are read only as far as the bytes go and never past the first IDAT;
// checksums are left to the decoder. False, with `error` saying why and `info`
// untouched, when the bytes do not start a PNG or its "hexfill-size" is not
// two sizes.
bool ReadPngInfo(std::string_view headBytes, PngInfo& info, std::string& error);

}  // namespace hf
