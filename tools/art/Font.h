// The art's one typeface, a bold sans that covers Latin and Chinese, found through fontconfig.
#pragma once

#include <cairo.h>

#include <string_view>

#include "Shapes.h"

namespace art {

// Loads the face on first use; throws std::runtime_error naming the package when it is missing.
cairo_font_face_t* ArtFontFace();

// Adds text to the current path with its ink box centred on the point; size is the em size.
void CentredTextPath(cairo_t* cr, std::string_view utf8, Point centre, double size);
// Width of the text's ink at the given em size.
double TextInkWidth(cairo_t* cr, std::string_view utf8, double size);

}  // namespace art
