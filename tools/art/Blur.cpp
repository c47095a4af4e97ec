#include "Blur.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace art {

namespace {

// One running-sum box pass over count samples spaced step bytes apart.
void BoxPass(uint8_t* first, int count, int step, int half, std::vector<uint8_t>& scratch) {
    scratch.resize(count);
    for (int i = 0; i < count; ++i) scratch[i] = first[i * step];
    const int window = 2 * half + 1;
    auto at = [&](int i) -> int { return i < 0 || i >= count ? 0 : scratch[i]; };
    int sum = 0;
    for (int i = -half; i <= half; ++i) sum += at(i);
    for (int i = 0; i < count; ++i) {
        first[i * step] = static_cast<uint8_t>((sum + window / 2) / window);
        sum += at(i + half + 1) - at(i - half);
    }
}

}  // namespace

void BlurAlpha(cairo_surface_t* mask, double radius) {
    const int half = static_cast<int>(std::lround(radius / 1.7));
    if (half < 1) return;
    cairo_surface_flush(mask);
    uint8_t* data = cairo_image_surface_get_data(mask);
    const int width = cairo_image_surface_get_width(mask);
    const int height = cairo_image_surface_get_height(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    std::vector<uint8_t> scratch;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height; ++y) BoxPass(data + y * stride, width, 1, half, scratch);
        for (int x = 0; x < width; ++x) BoxPass(data + x, height, stride, half, scratch);
    }
    cairo_surface_mark_dirty(mask);
}

}  // namespace art
