// How the art is stored: palettes that keep few colours exactly and spread
// many without bands, and PNG files that state their nominal size where the
// game reads it, decoding to the palette's colours.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "PngWriter.h"
#include "Quantise.h"
#include "platform/render/PngInfo.h"
#include "support/ScratchFolder.h"

namespace art {
namespace {

std::vector<Rgba8> Decoded(const IndexedImage& image) {
    std::vector<Rgba8> pixels;
    for (uint8_t index : image.indices) pixels.push_back(image.palette[index]);
    return pixels;
}

TEST(QuantiseTest, FewColoursAreKeptExactlyTranslucentOnesFirst) {
    const Rgba8 red{255, 0, 0, 255}, blue{0, 0, 255, 255}, glass{10, 20, 30, 128};
    const std::vector<Rgba8> pixels{red, {9, 9, 9, 0}, blue, glass, red, {1, 2, 3, 0}};
    const IndexedImage image = Quantise(pixels, 3, 4);
    ASSERT_EQ(image.palette.size(), 4u);  // every clear pixel is one colour
    EXPECT_EQ(image.palette[0], (Rgba8{0, 0, 0, 0}));
    EXPECT_EQ(image.palette[1], glass);
    const std::vector<Rgba8> expected{red, {0, 0, 0, 0}, blue, glass, red, {0, 0, 0, 0}};
    EXPECT_EQ(Decoded(image), expected);
}

// A grey ramp down 64 rows of 4 pixels in 8 colours: rows stay single runs,
// each pixel stays near its grey, each four rows keep their mean, and rows
// alternate between entries where the ramp passes from one to the next.
TEST(QuantiseTest, ManyColoursAreSpreadDownTheRowsWithoutBands) {
    std::vector<Rgba8> pixels;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 4; ++x) pixels.push_back({uint8_t(y * 4), uint8_t(y * 4), 200, 255});
    const IndexedImage image = Quantise(pixels, 4, 8);
    EXPECT_LE(image.palette.size(), 8u);
    const std::vector<Rgba8> decoded = Decoded(image);
    for (int y = 0; y < 64; ++y) {
        for (int x = 1; x < 4; ++x) EXPECT_EQ(decoded[y * 4 + x], decoded[y * 4]) << y;
        EXPECT_NEAR(decoded[y * 4][0], y * 4, 24) << y;
    }
    for (int y = 4; y < 60; y += 4) {
        double mean = 0;
        for (int r = y; r < y + 4; ++r) mean += decoded[r * 4][0] / 4.0;
        EXPECT_NEAR(mean, y * 4 + 6, 10) << y;
    }
    // Undithered, the ramp would change entry once a band: 7 times.
    int changes = 0;
    for (int y = 1; y < 64; ++y) changes += decoded[y * 4] != decoded[(y - 1) * 4];
    EXPECT_GT(changes, 14);
    EXPECT_EQ(Decoded(Quantise(pixels, 4, 8)), decoded);  // the same every run
}

std::vector<Rgba8> ReadRgba(const std::filesystem::path& file, int& width, int& height) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, file.c_str())) return {};
    png.format = PNG_FORMAT_RGBA;
    std::vector<Rgba8> pixels(png.width * png.height);
    if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) return {};
    width = static_cast<int>(png.width);
    height = static_cast<int>(png.height);
    return pixels;
}

hf::PngInfo HeadInfo(const std::filesystem::path& file) {
    std::string head(hf::kArtPngHeadBytes, '\0');
    std::ifstream(file, std::ios::binary)
        .read(head.data(), static_cast<std::streamsize>(head.size()));
    hf::PngInfo info;
    std::string error;
    EXPECT_TRUE(hf::ReadPngInfo(head, info, error)) << error;
    return info;
}

TEST(PngWriterTest, FilesDecodeToThePaletteAndStateANominalSizeOnlyWhenItDiffers) {
    const hf::test::ScratchFolder dir("hexfill-art");
    const IndexedImage image{{{0, 0, 0, 0}, {40, 80, 120, 200}, {250, 200, 0, 255}},
                             {2, 1, 0, 0, 1, 2}};
    WritePng(image, {3, 2}, {12, 8}, dir / "smaller.png");
    WritePng(image, {3, 2}, {3, 2}, dir / "same.png");
    for (const char* name : {"smaller.png", "same.png"}) {
        int width = 0, height = 0;
        EXPECT_EQ(ReadRgba(dir / name, width, height), Decoded(image)) << name;
        EXPECT_EQ(width, 3) << name;
        EXPECT_EQ(height, 2) << name;
    }
    const hf::PngInfo smaller = HeadInfo(dir / "smaller.png"), same = HeadInfo(dir / "same.png");
    EXPECT_EQ(smaller.width, 3);
    EXPECT_EQ(smaller.nominalWidth, 12);
    EXPECT_EQ(smaller.nominalHeight, 8);
    EXPECT_EQ(same.nominalWidth, 3);
    EXPECT_EQ(same.nominalHeight, 2);
}

}  // namespace
}  // namespace art
