// The chunks of a PNG file before its pixels, walked from the first bytes of
// the file: the one reading of PNG's framing that the engine and its backends
// share (its sizes in PngInfo.h, the browser's opaque images in PngOpacity.h).
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace hf {

inline constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};

struct PngChunk {
    std::string_view type;  // four letters
    uint32_t length = 0;    // of its data, as the file states it
    std::string_view data;  // as much of the data as the bytes hold
    bool whole = false;     // the data and the checksum lie within the bytes
};

// True when the bytes begin with the signature and a header chunk ("IHDR", 13 bytes).
bool StartsPng(std::string_view bytes);

// Calls `visit` on each chunk after the signature, in order, while it returns
// true, up to and including the first "IDAT" or "IEND"; a chunk whose length
// and type lie past the bytes ends the walk. True when the walk reached that
// "IDAT" or "IEND".
bool WalkPngChunks(std::string_view bytes, const std::function<bool(const PngChunk&)>& visit);

}  // namespace hf
