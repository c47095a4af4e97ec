#include "PngWriter.h"

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace art {

namespace {

struct FileClose {
    void operator()(FILE* f) const { std::fclose(f); }
};

struct Pixels {
    int width = 0, height = 0;
    bool opaque = true;
    std::vector<uint8_t> bytes;  // rows of RGB or RGBA, straight alpha
};

uint8_t Unpremultiply(uint32_t channel, uint32_t alpha) {
    return alpha == 0 ? 0 : static_cast<uint8_t>((channel * 255 + alpha / 2) / alpha);
}

bool IsOpaque(const uint8_t* data, int stride, int width, int height) {
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            if ((row[x] >> 24) != 0xFF) return false;
        }
    }
    return true;
}

Pixels ReadSurface(cairo_surface_t* surface) {
    Pixels out;
    out.width = cairo_image_surface_get_width(surface);
    out.height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const uint8_t* data = cairo_image_surface_get_data(surface);
    out.opaque = IsOpaque(data, stride, out.width, out.height);
    const int channels = out.opaque ? 3 : 4;
    out.bytes.reserve(static_cast<size_t>(out.width) * out.height * channels);
    for (int y = 0; y < out.height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < out.width; ++x) {
            const uint32_t p = row[x], a = p >> 24;
            out.bytes.push_back(Unpremultiply((p >> 16) & 0xFF, a));
            out.bytes.push_back(Unpremultiply((p >> 8) & 0xFF, a));
            out.bytes.push_back(Unpremultiply(p & 0xFF, a));
            if (!out.opaque) out.bytes.push_back(static_cast<uint8_t>(a));
        }
    }
    return out;
}

void Encode(const Pixels& pixels, FILE* file) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        throw std::runtime_error("PNG encoding failed");
    }
    png_init_io(png, file);
    png_set_compression_level(png, 9);
    png_set_filter(png, 0, PNG_ALL_FILTERS);
    png_set_IHDR(png, info, pixels.width, pixels.height, 8,
                 pixels.opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const size_t rowBytes = static_cast<size_t>(pixels.width) * (pixels.opaque ? 3 : 4);
    for (int y = 0; y < pixels.height; ++y) {
        png_write_row(png, pixels.bytes.data() + rowBytes * y);
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
}

}  // namespace

void WritePng(cairo_surface_t* surface, const std::filesystem::path& file) {
    const Pixels pixels = ReadSurface(surface);
    std::unique_ptr<FILE, FileClose> out(std::fopen(file.c_str(), "wb"));
    if (!out) throw std::runtime_error("cannot write " + file.string());
    Encode(pixels, out.get());
    if (std::fflush(out.get()) != 0) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace art
