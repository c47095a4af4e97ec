// A frame as the page draws it (WebGl.js): one buffer of vertices and, in
// drawing order, batches of four ints, each quad six vertices.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/web/PageProtocol.h"

namespace hf {

// One vertex as the shaders read it: position in screen pixels, texture
// coordinates times their projective weight, and the weight; a premultiplied colour.
struct WebVertex {
    float x, y, s, t, q;
    uint8_t rgba[4];
};
static_assert(sizeof(WebVertex) == 24, "WebGl.js reads 24-byte vertices");

// A batch is four ints: its mode (BatchMode, PageProtocol.h), then a texture,
// first vertex and vertex count, or for a clear the colour as 0xRRGGBB, the
// vertex it stands at and 0.

struct WebFrame {
    std::vector<WebVertex> vertices;
    std::vector<int32_t> batches;

    int BatchCount() const { return static_cast<int>(batches.size() / 4); }
    int VertexCount() const { return static_cast<int>(vertices.size()); }
};

// A place in a frame's drawing order: `batches` batches whole, then the next
// batch's vertices below `vertex` (an index into the whole buffer).
struct FramePoint {
    int batches = 0;
    int vertex = 0;

    bool operator==(const FramePoint&) const = default;
    bool IsBefore(FramePoint other) const {
        return batches != other.batches ? batches < other.batches : vertex < other.vertex;
    }
};

}  // namespace hf
