// The browser build's home-screen icons as the art generator paints them: each
// at its own size, clear around the cell or, for the maskable one, in the page's
// colour with the whole picture inside the middle 80% circle a phone may keep.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/ScratchFolder.h"

namespace art {
namespace {

constexpr png_byte kPage[3] = {13, 18, 41};  // the boot camera's clear colour, the manifest's theme

struct Icon {
    const char* name;
    int size;
    bool maskable;
};
constexpr Icon kIcons[] = {{"icon-32.png", 32, false},
                           {"icon-192.png", 192, false},
                           {"icon-512.png", 512, false},
                           {"icon-maskable-512.png", 512, true}};

// The file's pixels as straight RGBA rows, or none when it is no PNG.
struct Pixels {
    int width = 0, height = 0;
    std::vector<png_byte> rgba;
    const png_byte* At(int x, int y) const {
        return &rgba[(static_cast<size_t>(y) * width + x) * 4];
    }
};

Pixels Read(const std::string& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Pixels pixels;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return pixels;
    image.format = PNG_FORMAT_RGBA;
    pixels.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.rgba.data(), 0, nullptr)) return {};
    pixels.width = static_cast<int>(image.width);
    pixels.height = static_cast<int>(image.height);
    return pixels;
}

bool IsPage(const png_byte* p) {
    return p[3] == 255 && p[0] == kPage[0] && p[1] == kPage[1] && p[2] == kPage[2];
}

TEST(WebIconsTest, EachIsPaintedAtItsSizeAndTheMaskableOneKeepsToItsSafeCircle) {
    hf::test::ScratchFolder folder("hexfill-icons");
    const std::string command =
        std::string(HEXFILL_ART_PROGRAM) + " --web-icons " + folder.Path().string() + " >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const Icon& icon : kIcons) {
        SCOPED_TRACE(icon.name);
        const Pixels pixels = Read((folder / icon.name).string());
        ASSERT_EQ(pixels.width, icon.size);
        ASSERT_EQ(pixels.height, icon.size);
        const png_byte* corner = pixels.At(0, 0);
        EXPECT_EQ(IsPage(corner), icon.maskable);
        EXPECT_EQ(corner[3], icon.maskable ? 255 : 0)
            << "clear around the cell, or the page colour";
        const png_byte* middle = pixels.At(icon.size / 2, icon.size / 2);
        EXPECT_EQ(middle[3], 255) << "the cell fills the middle";
        EXPECT_FALSE(IsPage(middle));
        if (!icon.maskable) continue;
        const double half = icon.size / 2.0, safe = 0.4 * icon.size;
        for (int y = 0; y < icon.size; ++y) {
            for (int x = 0; x < icon.size; ++x) {
                const double dx = x + 0.5 - half, dy = y + 0.5 - half;
                if (dx * dx + dy * dy <= safe * safe) continue;
                ASSERT_TRUE(IsPage(pixels.At(x, y))) << x << "," << y;
            }
        }
    }
}

}  // namespace
}  // namespace art
