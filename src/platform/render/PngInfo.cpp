#include "platform/render/PngInfo.h"

#include <cstdint>
#include <optional>

#include "platform/render/PngChunks.h"

namespace hf {

namespace {

constexpr uint32_t kMaxSide = 0x7fffffff;  // PNG's own bound on a size
constexpr size_t kHeaderSizesEnd = 24;     // the signature, the header's length and type, two sizes

uint32_t BigEndian32(std::string_view bytes) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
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
    if (bytes.size() < kHeaderSizesEnd || !StartsPng(bytes)) {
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

// The nominal size from the first "hexfill-size" between the header and the
// pixels; the walk ends at a chunk that runs past the bytes.
bool ReadNominalSize(std::string_view bytes, PngInfo& info, std::string& error) {
    const std::string keyword = std::string(kPngSizeKeyword) + '\0';
    bool readable = true;
    WalkPngChunks(bytes, [&](const PngChunk& chunk) {
        if (!chunk.whole || chunk.type == "IDAT") return false;
        if (chunk.type != "tEXt" || !chunk.data.starts_with(keyword)) return true;
        readable = ParseNominalSize(chunk.data.substr(keyword.size()), info);
        return false;
    });
    if (!readable)
        error = "a " + std::string(kPngSizeKeyword) + " chunk that is not \"WIDTH HEIGHT\"";
    return readable;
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
