// Texture coordinates that map a sprite onto a quad seen in perspective: each
// corner's (s, t) is multiplied by a weight q, and the rasteriser, dividing
// by q per pixel, gives the projective map of the desktop's QuadMap (the one
// that sends the square's diagonals to the quad's) instead of the fold an
// affine map of two triangles shows.
#pragma once

#include <array>

#include "platform/math/Math.h"

namespace hf {

// The weights of corners bottom-left, bottom-right, top-right and top-left;
// all 1 for a quad whose diagonals do not cross inside it (folded flat or
// degenerate), which is then drawn affine.
std::array<float, 4> ProjectiveWeights(const Vec2 (&corners)[4]);

}  // namespace hf
