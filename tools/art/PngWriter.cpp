/*
 * Turns a palette image into PNG bytes in memory and then writes them to disk in one go. WritePng
 * bundles its arguments, SmallestEncoding runs Encode once for each entry of kPackings, and the
 * shortest result goes to the file. Encode drives libpng in a fixed order: settings, header,
 * optional size chunk, palette, rows. An encoding error is thrown before the output file is
 * opened, so a file already there keeps its contents.
 */
#include "PngWriter.h"

#include <png.h>
#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/render/PngInfo.h"

namespace art {

namespace {

// Borrows the palette image, so it must not outlive it; width and height count stored pixels.
struct Image {
    const IndexedImage& indexed;
    int width, height;
    PixelSize nominal;
};

// How libpng is asked to compress; each image is written every way and the smallest kept.
struct Packing {
    int filters;
    int strategy;
};

constexpr Packing kPackings[] = {{PNG_FILTER_NONE, Z_DEFAULT_STRATEGY},
                                 {PNG_FILTER_NONE, Z_FILTERED},
                                 {PNG_ALL_FILTERS, Z_DEFAULT_STRATEGY},
                                 {PNG_ALL_FILTERS, Z_FILTERED}};

// PNG allows palette depths of 1, 2, 4 and 8 bits only: 5 colours already need 4 bits, 17 need 8.
int BitDepth(size_t colours) { return colours <= 2 ? 1 : colours <= 4 ? 2 : colours <= 16 ? 4 : 8; }

void AppendBytes(png_structp png, png_bytep data, size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Passed because libpng replaces a null flush callback with its default, which treats the io
// pointer as a FILE*; here it is a vector.
void FlushNothing(png_structp) {}

void SetPalette(png_structp png, png_infop info, const IndexedImage& indexed) {
    std::vector<png_color> colours;
    std::vector<png_byte> alphas;
    for (const Rgba8& c : indexed.palette) {
        colours.push_back({c[0], c[1], c[2]});
        // tRNS gives alphas to the first entries in order, so this relies on translucent ones
        // leading: alphas 0, 128, 255, 255 store just 0 and 128.
        if (c[3] != 255) alphas.push_back(c[3]);
    }
    png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
    if (!alphas.empty())
        png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
}

void WriteNominalSize(png_structp png, const Image& image) {
    if (image.nominal.width == image.width && image.nominal.height == image.height) return;
    const std::string text = std::string(hf::kPngSizeKeyword) + '\0' +
                             std::to_string(image.nominal.width) + ' ' +
                             std::to_string(image.nominal.height);
    png_write_chunk(png, reinterpret_cast<png_const_bytep>("tEXt"),
                    reinterpret_cast<png_const_bytep>(text.data()), text.size());
}

void WriteRows(png_structp png, const Image& image) {
    // The indices take a byte each, so libpng must pack them at lower depths; this has to be set
    // before the first row.
    if (BitDepth(image.indexed.palette.size()) < 8) png_set_packing(png);
    for (int y = 0; y < image.height; ++y) {
        png_write_row(png, image.indexed.indices.data() + static_cast<size_t>(y) * image.width);
    }
}

std::vector<uint8_t> Encode(const Image& image, Packing packing) {
    std::vector<uint8_t> bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports errors by jumping back here, where its structs are freed before the throw.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        throw std::runtime_error("PNG encoding failed");
    }
    png_set_write_fn(png, &bytes, AppendBytes, FlushNothing);
    png_set_compression_level(png, 9);
    png_set_compression_mem_level(png, 9);
    png_set_compression_strategy(png, packing.strategy);
    png_set_filter(png, 0, packing.filters);
    png_set_IHDR(png, info, image.width, image.height, BitDepth(image.indexed.palette.size()),
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    SetPalette(png, info, image.indexed);
    // Writes the header now, so that the size chunk lands between it and the palette;
    // png_write_info then carries on without repeating it.
    png_write_info_before_PLTE(png, info);
    WriteNominalSize(png, image);
    png_write_info(png, info);
    WriteRows(png, image);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

std::vector<uint8_t> SmallestEncoding(const Image& image) {
    std::vector<uint8_t> smallest;
    for (const Packing& packing : kPackings) {
        std::vector<uint8_t> bytes = Encode(image, packing);
        // On equal sizes the earlier packing stays, which keeps the choice repeatable.
        if (smallest.empty() || bytes.size() < smallest.size()) smallest = std::move(bytes);
    }
    return smallest;
}

}  // namespace

void WritePng(const IndexedImage& image, PixelSize stored, PixelSize nominal,
              const std::filesystem::path& file) {
    const std::vector<uint8_t> bytes =
        SmallestEncoding({image, stored.width, stored.height, nominal});
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Flushing brings out errors still hidden by buffering, and a failed open shows here too.
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace art
