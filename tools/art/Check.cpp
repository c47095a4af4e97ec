#include "Check.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <optional>

#include "AssetContract.h"

namespace art {

namespace {

struct PixelSize {
    int width = 0, height = 0;
};

uint32_t BigEndian(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// Reads the size from the PNG header; nothing when the file is absent or not a PNG.
std::optional<PixelSize> ReadPngSize(const std::filesystem::path& file) {
    static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::array<unsigned char, 24> header{};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
    if (!std::equal(std::begin(kSignature), std::end(kSignature), header.begin())) {
        return std::nullopt;
    }
    if (std::string_view(reinterpret_cast<const char*>(&header[12]), 4) != "IHDR") {
        return std::nullopt;
    }
    return PixelSize{static_cast<int>(BigEndian(&header[16])),
                     static_cast<int>(BigEndian(&header[20]))};
}

}  // namespace

bool CheckAssets(const std::filesystem::path& assets, std::ostream& out) {
    int faults = 0;
    for (const Asset& asset : AssetContract()) {
        const auto file = assets / (asset.path + ".png");
        const auto size = ReadPngSize(file);
        if (!size) {
            out << "missing or not a PNG: " << file.string() << "\n";
            ++faults;
        } else if (size->width != asset.width || size->height != asset.height) {
            out << "wrong size: " << file.string() << " is " << size->width << "x" << size->height
                << ", expected " << asset.width << "x" << asset.height << "\n";
            ++faults;
        }
    }
    out << AssetContract().size() - faults << " of " << AssetContract().size()
        << " images match the contract\n";
    return faults == 0;
}

}  // namespace art
