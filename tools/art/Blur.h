// Soft edges for shadows and glows: a Gaussian-like blur of an alpha mask.
#pragma once

#include <cairo.h>

namespace art {

// Blurs an A8 image surface in place by three box passes each way; radius in pixels.
void BlurAlpha(cairo_surface_t* mask, double radius);

}  // namespace art
