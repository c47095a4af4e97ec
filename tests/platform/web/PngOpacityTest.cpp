// Which images the browser draws without blending: only those whose PNG says,
// before its pixels, that it has no alpha at all.
#include <gtest/gtest.h>

#include <string>

#include "platform/web/PngOpacity.h"

namespace hf {
namespace {

std::string Chunk(const std::string& kind, size_t length) {
    std::string c(4, '\0');
    c[3] = static_cast<char>(length);
    return c + kind + std::string(length, 'x') + "crc!";
}

// A PNG's head of `colourType` with `more` chunks after the header.
std::string Png(int colourType, const std::string& more = Chunk("IEND", 0)) {
    std::string header(13, '\0');
    header[3] = header[7] = 1;  // 1 x 1
    header[8] = 8;
    header[9] = static_cast<char>(colourType);
    std::string ihdr = std::string("\0\0\0\x0d", 4) + "IHDR" + header + "crc!";
    return std::string("\x89PNG\r\n\x1a\n", 8) + ihdr + more;
}

TEST(PngOpacityTest, OnlyImagesWithoutAlphaAreOpaque) {
    struct Case {
        const char* what;
        std::string head;
        bool opaque;
    };
    const Case cases[] = {
        {"grey", Png(0), true},
        {"RGB", Png(2), true},
        {"palette", Png(3, Chunk("tEXt", 20) + Chunk("PLTE", 48) + Chunk("IDAT", 9)), true},
        {"palette with transparency", Png(3, Chunk("PLTE", 48) + Chunk("tRNS", 5)), false},
        {"RGB with a transparent colour", Png(2, Chunk("tRNS", 6) + Chunk("IEND", 0)), false},
        {"grey and alpha", Png(4), false},
        {"RGBA", Png(6), false},
        {"chunks past the bytes read", Png(2, Chunk("tEXt", 200)).substr(0, 60), false},
        {"no PNG", std::string(40, 'x'), false},
        {"too short", Png(2).substr(0, 20), false},
    };
    for (const Case& c : cases) EXPECT_EQ(PngDeclaresOpaque(c.head), c.opaque) << c.what;
}

}  // namespace
}  // namespace hf
