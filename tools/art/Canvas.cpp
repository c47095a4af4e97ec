#include "Canvas.h"

#include <stdexcept>

#include "PngWriter.h"
#include "Quantise.h"

namespace art {

namespace {

uint8_t Unpremultiply(uint32_t channel, uint32_t alpha) {
    return alpha == 0 ? 0 : static_cast<uint8_t>((channel * 255 + alpha / 2) / alpha);
}

}  // namespace

Canvas::Canvas(int width, int height, int storedWidth, int storedHeight)
    : width_(width),
      height_(height),
      storedWidth_(storedWidth),
      storedHeight_(storedHeight),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, storedWidth, storedHeight)),
      context_(cairo_create(surface_.get())) {
    if (cairo_status(context_.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot create a drawing surface of that size");
    }
    cairo_set_antialias(context_.get(), CAIRO_ANTIALIAS_GOOD);
    cairo_scale(context_.get(), static_cast<double>(storedWidth) / width,
                static_cast<double>(storedHeight) / height);
}

std::vector<Rgba8> Canvas::Pixels() const {
    cairo_surface_flush(surface_.get());
    const int stride = cairo_image_surface_get_stride(surface_.get());
    const uint8_t* data = cairo_image_surface_get_data(surface_.get());
    std::vector<Rgba8> pixels;
    pixels.reserve(static_cast<size_t>(storedWidth_) * storedHeight_);
    for (int y = 0; y < storedHeight_; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < storedWidth_; ++x) {
            const uint32_t p = row[x], a = p >> 24;
            pixels.push_back({Unpremultiply((p >> 16) & 0xFF, a), Unpremultiply((p >> 8) & 0xFF, a),
                              Unpremultiply(p & 0xFF, a), static_cast<uint8_t>(a)});
        }
    }
    return pixels;
}

void Canvas::SavePng(const std::filesystem::path& file, int colours) const {
    WritePng(Quantise(Pixels(), storedWidth_, colours), {storedWidth_, storedHeight_},
             {width_, height_}, file);
}

}  // namespace art
