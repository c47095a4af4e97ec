#include "platform/web/KeptBackdrop.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace hf {

namespace {

constexpr int kQuadVertices = 6;

int BatchStart(const WebFrame& frame, int batch) {
    return batch < frame.BatchCount() ? frame.batches[batch * 4 + 2] : frame.VertexCount();
}

// How many of `count` vertices from `first` are the same in both, in whole quads.
int SameVertices(const WebFrame& a, const WebFrame& b, int first, int count) {
    int same = 0;
    while (same + kQuadVertices <= count &&
           std::memcmp(&a.vertices[first + same], &b.vertices[first + same],
                       kQuadVertices * sizeof(WebVertex)) == 0)
        same += kQuadVertices;
    return same;
}

// Where `a` stops drawing what `b` draws.
FramePoint SharedStart(const WebFrame& a, const WebFrame& b) {
    int n = std::min(a.BatchCount(), b.BatchCount());
    for (int i = 0; i < n; ++i) {
        const int32_t* x = &a.batches[i * 4];
        const int32_t* y = &b.batches[i * 4];
        if (x[0] != y[0] || x[1] != y[1] || x[2] != y[2]) return {i, x[2]};
        int same = SameVertices(a, b, x[2], std::min(x[3], y[3]));
        if (same < x[3] || x[3] != y[3]) return {i, x[2] + same};
    }
    return {n, BatchStart(a, n)};
}

float Clamped(float v, float most) { return std::clamp(v, 0.0f, most); }

// The screens the vertices from `first` to `end` cover, each triangle clamped
// to the screen first: an estimate, exact for the upright quads a backdrop is made of.
float ScreensFilled(const WebFrame& frame, int first, int end, int width, int height) {
    float fill = 0;
    for (int v = first; v + 3 <= end; v += 3) {
        float x[3], y[3];
        for (int k = 0; k < 3; ++k) {
            x[k] = Clamped(frame.vertices[v + k].x, static_cast<float>(width));
            y[k] = Clamped(frame.vertices[v + k].y, static_cast<float>(height));
        }
        fill += std::fabs((x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0])) / 2;
    }
    return fill / (static_cast<float>(width) * static_cast<float>(height));
}

}  // namespace

KeptPart KeptBackdrop::Next(const WebFrame& frame, int width, int height) {
    bool sameSize = width == width_ && height == height_;
    FramePoint shared = sameSize ? SharedStart(frame, last_) : FramePoint{};
    if (shared.IsBefore(kept_.end)) kept_ = {};
    bool steady = shared == lastShared_;
    if (steady && kept_.end.IsBefore(shared) && IsWorthKeeping(frame, shared, width, height))
        kept_ = {shared, nextVersion_++};
    lastShared_ = shared;
    width_ = width;
    height_ = height;
    last_.vertices.assign(frame.vertices.begin(), frame.vertices.end());
    last_.batches.assign(frame.batches.begin(), frame.batches.end());
    return kept_;
}

// A new picture costs its start's fill once more, and a copy a screen each frame.
bool KeptBackdrop::IsWorthKeeping(const WebFrame& frame, FramePoint end, int width,
                                  int height) const {
    if (kept_.version == 0)
        return ScreensFilled(frame, 0, end.vertex, width, height) >= kLeastKeptScreens;
    return ScreensFilled(frame, kept_.end.vertex, end.vertex, width, height) >= kLeastGrownScreens;
}

}  // namespace hf
