#include "platform/render/PngInfo.h"

#include <cstdint>
#include <optional>

namespace hf {

namespace {

constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
constexpr uint32_t kMaxSide = 0x7fffffff;  // PNG's own bound on a size
constexpr size_t kChunkFrame = 12;         // length, type and checksum around the data
constexpr size_t kHeaderData = 13;
constexpr size_t kHeaderSizesEnd = 24;  // the signature, the header's length and type, two sizes

struct Chunk {
    std::string_view type, data;
};

uint32_t BigEndian32(std::string_view bytes) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

// The chunk starting at `at`, or nothing when it runs past the bytes.
std::optional<Chunk> ChunkAt(std::string_view bytes, size_t at) {
    if (at > bytes.size() || bytes.size() - at < kChunkFrame) return std::nullopt;
    const uint32_t length = BigEndian32(bytes.substr(at));
    if (length > bytes.size() - at - kChunkFrame) return std::nullopt;
    return Chunk{bytes.substr(at + 4, 4), bytes.substr(at + 8, length)};
}

// A decimal side from 1 to kMaxSide, digits only.
std::optional<int> ParseSide(std::string_view text) {
    if (text.empty() || text.size() > 10) return std::nullopt;
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    if (value < 1 || value > kMaxSide) return std::nullopt;
    return static_cast<int>(value);
}

// "W H" into the nominal size; false when it is anything else.
bool ParseNominalSize(std::string_view text, PngInfo& info) {
    const size_t space = text.find(' ');
    if (space == std::string_view::npos) return false;
    const std::optional<int> width = ParseSide(text.substr(0, space));
    const std::optional<int> height = ParseSide(text.substr(space + 1));
    if (!width || !height) return false;
    info.nominalWidth = *width;
    info.nominalHeight = *height;
    return true;
}

// The header chunk's sizes; its other fields and its checksum may lie past the bytes.
bool ReadHeader(std::string_view bytes, PngInfo& info, std::string& error) {
    if (bytes.size() < kHeaderSizesEnd || !bytes.starts_with(kSignature) ||
        BigEndian32(bytes.substr(8)) != kHeaderData || bytes.substr(12, 4) != "IHDR") {
        error = "not a PNG file";
        return false;
    }
    const uint32_t width = BigEndian32(bytes.substr(16)), height = BigEndian32(bytes.substr(20));
    if (width < 1 || width > kMaxSide || height < 1 || height > kMaxSide) {
        error = "a PNG header without a size";
        return false;
    }
    info.width = info.nominalWidth = static_cast<int>(width);
    info.height = info.nominalHeight = static_cast<int>(height);
    return true;
}

// The nominal size from the first "hexfill-size" between the header and the pixels.
bool ReadNominalSize(std::string_view bytes, PngInfo& info, std::string& error) {
    const std::string keyword = std::string(kPngSizeKeyword) + '\0';
    size_t at = kSignature.size() + kChunkFrame + kHeaderData;
    while (const std::optional<Chunk> chunk = ChunkAt(bytes, at)) {
        if (chunk->type == "IDAT") break;
        at += kChunkFrame + chunk->data.size();
        if (chunk->type != "tEXt" || !chunk->data.starts_with(keyword)) continue;
        if (ParseNominalSize(chunk->data.substr(keyword.size()), info)) break;
        error = "a " + std::string(kPngSizeKeyword) + " chunk that is not \"WIDTH HEIGHT\"";
        return false;
    }
    return true;
}

}  // namespace

bool ReadPngInfo(std::string_view headBytes, PngInfo& info, std::string& error) {
    PngInfo read;
    if (!ReadHeader(headBytes, read, error) || !ReadNominalSize(headBytes, read, error))
        return false;
    info = read;
    return true;
}

}  // namespace hf
