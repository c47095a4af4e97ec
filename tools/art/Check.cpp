#include "Check.h"

#include <fstream>
#include <string>

#include "AssetContract.h"
#include "platform/render/PngInfo.h"

namespace art {

namespace {

// The sizes as the game reads them, from the bytes it is promised to need; an empty error
// and a false result when the file is absent.
bool ReadSizes(const std::filesystem::path& file, hf::PngInfo& info, std::string& error) {
    std::string head(hf::kArtPngHeadBytes, '\0');
    std::ifstream in(file, std::ios::binary);
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    return in.gcount() > 0 && hf::ReadPngInfo(head, info, error);
}

std::string SizeText(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

// What is wrong with the asset's file, or nothing.
std::string Fault(const std::filesystem::path& file, const Asset& asset) {
    hf::PngInfo info;
    std::string error;
    if (!ReadSizes(file, info, error)) return error.empty() ? "missing" : error;
    const PixelSize stored = StoredSize(asset);
    if (info.nominalWidth != asset.width || info.nominalHeight != asset.height) {
        return "nominal size " + SizeText(info.nominalWidth, info.nominalHeight) + ", expected " +
               SizeText(asset.width, asset.height);
    }
    if (info.width != stored.width || info.height != stored.height) {
        return "stored at " + SizeText(info.width, info.height) + ", expected " +
               SizeText(stored.width, stored.height);
    }
    return {};
}

}  // namespace

bool CheckAssets(const std::filesystem::path& assets, std::ostream& out) {
    int faults = 0;
    for (const Asset& asset : AssetContract()) {
        const auto file = assets / (asset.path + ".png");
        if (const std::string fault = Fault(file, asset); !fault.empty()) {
            out << file.string() << ": " << fault << "\n";
            ++faults;
        }
    }
    out << AssetContract().size() - faults << " of " << AssetContract().size()
        << " images match the contract\n";
    return faults == 0;
}

}  // namespace art
