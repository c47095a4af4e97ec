#include "DesktopIcons.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "AssetContract.h"
#include "Effects.h"
#include "Palette.h"

namespace art {

namespace {

// Icons are small and seen alone on the desktop: the full palette.
constexpr int kIconColours = 256;

int Scaled(int length, double scale) {
    return std::max(1, static_cast<int>(std::lround(length * scale)));
}

// The sprite in its own proportions, its longer side `share` of `size`, centred
// on whole pixels over `backdrop` (none: transparent).
void PaintSquare(const Asset& sprite, int size, double share, const Rgb* backdrop,
                 const std::filesystem::path& file) {
    const double scale = size * share / std::max(sprite.width, sprite.height);
    const Canvas painted(Scaled(sprite.width, scale), Scaled(sprite.height, scale));
    sprite.paint(painted);
    const Canvas square(size, size);
    if (backdrop) {
        SetSource(square.Cr(), *backdrop);
        cairo_paint(square.Cr());
    }
    cairo_set_source_surface(square.Cr(), painted.Surface(), (size - painted.Width()) / 2,
                             (size - painted.Height()) / 2);
    cairo_paint(square.Cr());
    std::filesystem::create_directories(file.parent_path());
    square.SavePng(file, kIconColours);
}

// A page's icon: name, size, the cell's height as a share of it, and whether it
// is maskable. A maskable icon is cropped by the launcher to its middle 80% circle:
// a pointy-top hexagon with its corners on that circle is 0.8 of the size tall,
// and the square behind it is opaque, in the page's colour.
struct WebIcon {
    const char* name;
    int size;
    double share;
    bool maskable;
};
constexpr WebIcon kWebIcons[] = {
    {"icon-32.png", 32, 0.94, false},
    {"icon-192.png", 192, 0.94, false},
    {"icon-512.png", 512, 0.94, false},
    {"icon-maskable-512.png", 512, 0.74, true},
};

}  // namespace

int PaintDesktopIcons(const std::filesystem::path& theme) {
    for (int size : kDesktopIconSizes) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        PaintSquare(FindAsset(kWindowIconSprite), size, 1.0, nullptr,
                    theme / folder / "apps/hexfill.png");
    }
    return static_cast<int>(std::size(kDesktopIconSizes));
}

int PaintWebIcons(const std::filesystem::path& folder) {
    for (const WebIcon& icon : kWebIcons)
        PaintSquare(FindAsset(kWindowIconSprite), icon.size, icon.share,
                    icon.maskable ? &palette::kPageBackground : nullptr, folder / icon.name);
    return static_cast<int>(std::size(kWebIcons));
}

}  // namespace art
