#include "DesktopIcons.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "AssetContract.h"

namespace art {

namespace {

const Asset& WindowIcon() {
    for (const Asset& asset : AssetContract())
        if (asset.path == kWindowIconSprite) return asset;
    throw std::runtime_error(std::string("no image in the contract is ") + kWindowIconSprite);
}

int Scaled(int length, double scale) {
    return std::max(1, static_cast<int>(std::lround(length * scale)));
}

// The sprite in its own proportions, its longer side `size`, centred on whole pixels.
void PaintSquare(const Asset& sprite, int size, const std::filesystem::path& file) {
    const double scale = static_cast<double>(size) / std::max(sprite.width, sprite.height);
    const Canvas painted(Scaled(sprite.width, scale), Scaled(sprite.height, scale));
    sprite.paint(painted);
    const Canvas square(size, size);
    cairo_set_source_surface(square.Cr(), painted.Surface(), (size - painted.Width()) / 2,
                             (size - painted.Height()) / 2);
    cairo_paint(square.Cr());
    std::filesystem::create_directories(file.parent_path());
    square.SavePng(file);
}

}  // namespace

int PaintDesktopIcons(const std::filesystem::path& theme) {
    for (int size : kDesktopIconSizes) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        PaintSquare(WindowIcon(), size, theme / folder / "apps/hexfill.png");
    }
    return static_cast<int>(std::size(kDesktopIconSizes));
}

}  // namespace art
