/*
 * Steps through a PNG's length-and-type framing over a possibly cut-off buffer, handing out views
 * into the caller's bytes and leaving the checksums uncompared.
 */
#include "platform/render/PngChunks.h"

namespace hf {

namespace {

constexpr size_t kChunkHead = 8;    // length and type
constexpr size_t kChunkFrame = 12;  // with the checksum after the data
constexpr uint32_t kHeaderData = 13;

uint32_t BigEndian32(std::string_view bytes) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

PngChunk ChunkAt(std::string_view bytes, size_t at) {
    PngChunk chunk{bytes.substr(at + 4, 4), BigEndian32(bytes.substr(at)), {}, false};
    const size_t left = bytes.size() - at - kChunkHead;
    chunk.data = bytes.substr(at + kChunkHead, std::min<size_t>(chunk.length, left));
    // The first test keeps left - 4 from wrapping below zero. With 17 bytes left, a 13-byte header
    // chunk is whole, as 13 <= 17 - 4; with 16 it is not.
    chunk.whole = left >= kChunkFrame - kChunkHead && chunk.length <= left - 4;
    return chunk;
}

}  // namespace

bool StartsPng(std::string_view bytes) {
    const size_t at = kPngSignature.size();
    return bytes.size() >= at + kChunkHead && bytes.starts_with(kPngSignature) &&
           BigEndian32(bytes.substr(at)) == kHeaderData && bytes.substr(at + 4, 4) == "IHDR";
}

bool WalkPngChunks(std::string_view bytes, const std::function<bool(const PngChunk&)>& visit) {
    if (!bytes.starts_with(kPngSignature)) return false;
    for (size_t at = kPngSignature.size(); bytes.size() - at >= kChunkHead;) {
        const PngChunk chunk = ChunkAt(bytes, at);
        if (!visit(chunk)) return false;
        if (chunk.type == "IDAT" || chunk.type == "IEND") return true;
        const size_t room = bytes.size() - at;
        // Subtracting from the room, not adding to a length the file chose, avoids overflow and
        // keeps `at` within the bytes, which the loop's own subtraction relies on.
        if (room < kChunkFrame || chunk.length > room - kChunkFrame) return false;
        at += kChunkFrame + chunk.length;
    }
    return false;
}

}  // namespace hf
