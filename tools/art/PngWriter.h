// PNG output at the strongest compression, RGB when the image is opaque, RGBA otherwise.
#pragma once

#include <cairo.h>

#include <filesystem>

namespace art {

// Writes an ARGB32 image surface; throws std::runtime_error on failure.
void WritePng(cairo_surface_t* surface, const std::filesystem::path& file);

}  // namespace art
