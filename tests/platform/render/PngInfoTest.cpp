// The stored and nominal sizes read from a PNG's first chunks, and bytes that
// are cut short or lie told apart from a PNG.
#include "platform/render/PngInfo.h"

#include <gtest/gtest.h>

#include <string>

namespace hf::test {
namespace {

using namespace std::string_literals;

// PNG stores its numbers with the highest byte first: 117 becomes the bytes 0, 0, 0, 117. The
// braces list four chars, so zero bytes stay in the string.
std::string BigEndian32(uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
            static_cast<char>(value >> 8), static_cast<char>(value)};
}

// Checksums are left to the decoder, so a zero one will do.
std::string Chunk(const std::string& type, const std::string& data) {
    // The length counts the data alone, so a whole chunk is 12 bytes longer: 4 each for length,
    // type and checksum.
    return BigEndian32(static_cast<uint32_t>(data.size())) + type + data + std::string(4, '\0');
}

// 33 bytes in all, with the width at offset 16 and the height at 20. The lengths passed to
// std::string matter where the text holds zeros, which would otherwise end it early.
std::string Header(uint32_t width, uint32_t height) {
    return std::string("\x89PNG\r\n\x1a\n", 8) +
           Chunk("IHDR",
                 BigEndian32(width) + BigEndian32(height) + std::string("\x08\x06\0\0\0", 5));
}

// The zero byte parts keyword from text. For "467 539" the data is 12 + 1 + 7 = 20 bytes and the
// chunk 32.
std::string SizeChunk(const std::string& text) {
    return Chunk("tEXt", std::string("hexfill-size") + '\0' + text);
}

const std::string kPixels = Chunk("IDAT", "pixels") + Chunk("IEND", "");

struct Sizes {
    int width, height, nominalWidth, nominalHeight;
};

// A refused file is reported here but does not stop the test, so the sizes are still compared
// afterwards.
Sizes Read(const std::string& bytes) {
    PngInfo info;
    std::string error;
    EXPECT_TRUE(ReadPngInfo(bytes, info, error)) << error;
    return {info.width, info.height, info.nominalWidth, info.nominalHeight};
}

void ExpectSizes(const Sizes& actual, const Sizes& expected) {
    EXPECT_EQ(actual.width, expected.width);
    EXPECT_EQ(actual.height, expected.height);
    EXPECT_EQ(actual.nominalWidth, expected.nominalWidth);
    EXPECT_EQ(actual.nominalHeight, expected.nominalHeight);
}

// Without a usable size chunk the nominal size equals the stored one. Of two such chunks the first
// counts, so "8 4" wins over "9 9". The last case has no pixel chunk at all: running out of bytes
// between chunks is no error.
TEST(PngInfoTest, NominalSizeComesFromTheFirstSizeChunkBeforeThePixels) {
    const struct {
        const char* name;
        std::string bytes;
        Sizes sizes;
    } cases[] = {
        {"no chunk", Header(117, 135) + kPixels, {117, 135, 117, 135}},
        {"right after the header",
         Header(117, 135) + SizeChunk("467 539") + kPixels,
         {117, 135, 467, 539}},
        {"after other chunks",
         Header(4, 2) + Chunk("PLTE", std::string(6, 'p')) + Chunk("tEXt", "Title\0x"s) +
             SizeChunk("8 4") + SizeChunk("9 9") + kPixels,
         {4, 2, 8, 4}},
        {"after the pixels", Header(4, 2) + kPixels + SizeChunk("8 4"), {4, 2, 4, 2}},
        {"another keyword",
         Header(4, 2) +
             Chunk("tEXt",
                   "hexfill-sizes\0"
                   "8 4"s) +
             kPixels,
         {4, 2, 4, 2}},
        {"in a compressed text chunk",
         Header(4, 2) +
             Chunk("zTXt",
                   "hexfill-size\0"
                   "8 4"s) +
             kPixels,
         {4, 2, 4, 2}},
        {"largest sides",
         Header(0x7fffffff, 1) + SizeChunk("2147483647 2147483647"),
         {0x7fffffff, 1, 0x7fffffff, 0x7fffffff}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectSizes(Read(c.bytes), c.sizes);
    }
}

// The short header is 28 bytes long, enough to reach both sizes, so it is the declared length of 8
// that gets it refused. 0x80000000 is one more than the largest side accepted above.
TEST(PngInfoTest, BytesThatAreNoPngOrStateNoSizeAreRefused) {
    const struct {
        const char* name;
        std::string bytes;
        const char* error;
    } cases[] = {
        {"empty", "", "not a PNG file"},
        {"text", "hexfill-size 1 1 and more text to be long enough", "not a PNG file"},
        {"another first chunk", std::string("\x89PNG\r\n\x1a\n", 8) + SizeChunk("1 1") + kPixels,
         "not a PNG file"},
        {"short header", std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", "12345678"),
         "not a PNG file"},
        {"zero width", Header(0, 5), "a PNG header without a size"},
        {"width past PNG's bound", Header(0x80000000, 5), "a PNG header without a size"},
    };
    for (const auto& c : cases) {
        PngInfo info;
        std::string error;
        EXPECT_FALSE(ReadPngInfo(c.bytes, info, error)) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
        EXPECT_EQ(info.width, 0) << c.name;
    }
    // A malformed size chunk fails the whole reading instead of falling back to the stored 4 x 2.
    for (const char* text : {"", "467", "467 ", " 539", "467  539", "467 539 ", "467 539 1", "-4 5",
                             "0 5", "5 0", "4a 5", "2147483648 5", "99999999999 5", "+4 5"}) {
        PngInfo info;
        std::string error;
        EXPECT_FALSE(ReadPngInfo(Header(4, 2) + SizeChunk(text) + kPixels, info, error)) << text;
        EXPECT_EQ(error, "a hexfill-size chunk that is not \"WIDTH HEIGHT\"") << text;
    }
}

TEST(PngInfoTest, BytesCutShortAreReadAsFarAsTheyGo) {
    const std::string header = Header(117, 135), chunk = SizeChunk("467 539");
    const std::string file = header + chunk + kPixels;
    for (size_t length = 0; length <= file.size(); ++length) {
        SCOPED_TRACE(length);
        // A copy of exactly that length, so that reading past it is caught by sanitizers.
        const std::string head = file.substr(0, length);
        PngInfo info;
        std::string error;
        ASSERT_EQ(ReadPngInfo(head, info, error), length >= 24);  // through the header's two sizes
        if (length < 24) continue;
        // The size chunk counts once its checksum is there too: at 33 + 32 = 65 bytes the nominal
        // width is 467, at 64 still 117.
        const bool sized = length >= header.size() + chunk.size();
        EXPECT_EQ(info.nominalWidth, sized ? 467 : 117);
        EXPECT_EQ(info.width, 117);
    }
    EXPECT_LE(header.size() + chunk.size(), kArtPngHeadBytes);
}

TEST(PngInfoTest, ChunkLengthsPastTheBytesEndTheReading) {
    // Added to the chunk's offset of 33, this length would wrap round 32 bits to 17 and seem to
    // fit.
    const std::string huge = BigEndian32(0xfffffff0u) + "tEXt" + "hexfill-size" + '\0' + "8 4";
    ExpectSizes(Read(Header(4, 2) + huge), {4, 2, 4, 2});
}

}  // namespace
}  // namespace hf::test
