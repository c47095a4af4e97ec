#include "DesktopIcons.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "AssetContract.h"

namespace art {

namespace {

// Icons are small and seen alone on the desktop: the full palette.
constexpr int kIconColours = 256;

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
    square.SavePng(file, kIconColours);
}

}  // namespace

int PaintDesktopIcons(const std::filesystem::path& theme) {
    for (int size : kDesktopIconSizes) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        PaintSquare(FindAsset(kWindowIconSprite), size, theme / folder / "apps/hexfill.png");
    }
    return static_cast<int>(std::size(kDesktopIconSizes));
}

}  // namespace art
