#include "Canvas.h"

#include <stdexcept>

#include "PngWriter.h"

namespace art {

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      context_(cairo_create(surface_.get())) {
    if (cairo_status(context_.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot create a drawing surface of that size");
    }
    cairo_set_antialias(context_.get(), CAIRO_ANTIALIAS_GOOD);
}

void Canvas::SavePng(const std::filesystem::path& file) const {
    cairo_surface_flush(surface_.get());
    WritePng(surface_.get(), file);
}

}  // namespace art
