// Whether a PNG says it is opaque before any of its pixels are decoded, so
// that a renderer can draw it without blending.
#pragma once

#include <string_view>

namespace hf {

// True when a PNG's chunks before its pixels say it has no alpha channel (grey,
// RGB or palette colour) and no transparency chunk; false for anything else,
// bytes that are no PNG or chunks that run past the bytes given included.
bool PngDeclaresOpaque(std::string_view head);

}  // namespace hf
