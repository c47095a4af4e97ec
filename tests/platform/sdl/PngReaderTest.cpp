// PNG files of every layout read as 8-bit RGBA rows, and broken files told
// apart from whole ones.
#include <gtest/gtest.h>
#include <png.h>

#include <fstream>
#include <vector>

#include "SoftwareCanvas.h"
#include "platform/sdl/PngReader.h"

namespace hf::test {
namespace {

// One PNG format with the pixels put in and the pixels expected out. rgba is 2 x 2 pixels of 4
// bytes, 16 in all, whatever the size of bytes.
struct Layout {
    const char* name;
    int colourType, depth, interlace;
    std::vector<uint8_t> bytes;  // libpng's rows for a 2 x 2 image
    std::vector<uint8_t> rgba;   // what must be read
};

// Palette index 0 is opaque red, 1 a clear blue.
const png_color kPalette[] = {{255, 0, 0}, {0, 0, 255}};
// One alpha for each palette entry, in the same order as the colours.
const png_byte kPaletteAlpha[] = {255, 0};

void WritePng(const std::filesystem::path& file, const Layout& layout) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, out);
    png_set_IHDR(png, info, 2, 2, layout.depth, layout.colourType, layout.interlace,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Palette and transparency have to be set before png_write_info, which writes their chunks
    // ahead of the image data.
    if (layout.colourType == PNG_COLOR_TYPE_PALETTE) {
        png_set_PLTE(png, info, kPalette, 2);
        png_set_tRNS(png, info, kPaletteAlpha, 2, nullptr);
    }
    png_write_info(png, info);
    // The image has two rows, so a row is half the bytes: 12 / 2 = 6 for rgb, 8 / 2 = 4 for 16-bit
    // grey, 4 / 2 = 2 for the palette.
    size_t rowBytes = layout.bytes.size() / 2;
    png_bytep rows[2] = {const_cast<png_bytep>(layout.bytes.data()),
                         const_cast<png_bytep>(layout.bytes.data() + rowBytes)};
    // Takes the full rows once, also for the interlaced layout; libpng splits them into its passes
    // itself.
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing flushes the last bytes to the disk, which must happen before a reader opens the
    // file.
    std::fclose(out);
}

std::vector<uint8_t> ReadAll(PngReader& png) {
    std::vector<uint8_t> pixels;
    // A null row ends the image, but a broken file gives null as well, so the result alone does
    // not tell a short image from a whole one.
    while (const uint8_t* row = png.NextRow())
        pixels.insert(pixels.end(), row, row + png.Width() * 4);
    return pixels;
}

TEST(PngReaderTest, EveryLayoutIsReadAsRgba) {
    // Where the conversion shows: 16-bit grey keeps its high byte, so 0x12 0x34 becomes 0x12 in
    // all three colours with alpha 255. Palette indices 0,1,1,0 become red, clear blue, clear
    // blue, red, and the clear blue keeps its 255 although its alpha is 0. The interlaced rows
    // must come back in plain top to bottom order.
    const Layout layouts[] = {
        {"rgb",
         PNG_COLOR_TYPE_RGB,
         8,
         PNG_INTERLACE_NONE,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
         {1, 2, 3, 255, 4, 5, 6, 255, 7, 8, 9, 255, 10, 11, 12, 255}},
        {"grey, 16 bits",
         PNG_COLOR_TYPE_GRAY,
         16,
         PNG_INTERLACE_NONE,
         {0x12, 0x34, 0xff, 0xff, 0, 0, 0x80, 0},
         {0x12, 0x12, 0x12, 255, 255, 255, 255, 255, 0, 0, 0, 255, 0x80, 0x80, 0x80, 255}},
        {"grey and alpha",
         PNG_COLOR_TYPE_GRAY_ALPHA,
         8,
         PNG_INTERLACE_NONE,
         {10, 0, 20, 128, 30, 255, 40, 64},
         {10, 10, 10, 0, 20, 20, 20, 128, 30, 30, 30, 255, 40, 40, 40, 64}},
        {"palette with transparency",
         PNG_COLOR_TYPE_PALETTE,
         8,
         PNG_INTERLACE_NONE,
         {0, 1, 1, 0},
         {255, 0, 0, 255, 0, 0, 255, 0, 0, 0, 255, 0, 255, 0, 0, 255}},
        {"interlaced rgba",
         PNG_COLOR_TYPE_RGB_ALPHA,
         8,
         PNG_INTERLACE_ADAM7,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
    };
    std::filesystem::path dir = TestFolder("png-layouts");
    for (const Layout& layout : layouts) {
        // The same file is overwritten for each layout, so the reader of one pass is gone before
        // the next image is written.
        WritePng(dir / "image.png", layout);
        PngReader png(dir / "image.png");
        EXPECT_EQ(png.Error(), "") << layout.name;
        EXPECT_EQ(ReadAll(png), layout.rgba) << layout.name;
    }
    std::filesystem::remove_all(dir);
}

TEST(PngReaderTest, BrokenFilesGiveAnErrorAndNoImage) {
    std::filesystem::path dir = TestFolder("png-broken");
    std::unique_ptr<Sprite> whole = MakeSprite(dir / "whole.png", 64, 64, [](int x, int y) {
        return Rgba{x * 4, y * 4, 7, 255};
    });
    std::string bytes;
    std::getline(std::ifstream(whole->File(), std::ios::binary), bytes, '\0');
    std::ofstream(dir / "cut.png", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    std::ofstream(dir / "text.png") << "not a png";
    // missing.png is not created anywhere, so a file that cannot be opened has to be reported like
    // one that cannot be decoded.
    for (const char* name : {"cut.png", "text.png", "missing.png"}) {
        PngReader png(dir / name);
        // The two callbacks do nothing with what they are given, as only the returned error counts
        // here.
        std::string error = ReadReduced(
            png, 1, [](int, int) { return std::string(); }, [](const uint8_t*) {});
        EXPECT_NE(error, "") << name;
        // A reader that failed must still take this call and answer null, or a loop such as
        // ReadAll would not end.
        EXPECT_EQ(png.NextRow(), nullptr) << name;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace hf::test
