#include "platform/sdl/Resample.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace hf {

namespace {

using Premultiplied = std::array<float, 4>;  // alpha, then red, green, blue times alpha

// The source pixels one output pixel along an axis draws from, and how much each counts.
struct Taps {
    int first = 0;
    std::vector<float> weights;
};

// A tent as wide as one output pixel covers (at least one source pixel each side).
Taps TapsFor(int out, int outLength, int sourceLength) {
    float step = static_cast<float>(sourceLength) / outLength;
    float centre = (out + 0.5f) * step - 0.5f, radius = std::max(step, 1.0f);
    Taps taps;
    taps.first = static_cast<int>(std::ceil(centre - radius));
    int last = static_cast<int>(std::floor(centre + radius));
    float total = 0;
    for (int k = taps.first; k <= last; ++k)
        total += taps.weights.emplace_back(std::max(0.0f, 1 - std::fabs(k - centre) / radius));
    for (float& w : taps.weights) w /= total;
    return taps;
}

Premultiplied Unpack(uint32_t p) {
    float a = static_cast<float>(p >> 24) / 255;
    return {a, ((p >> 16) & 255) * a, ((p >> 8) & 255) * a, (p & 255) * a};
}

uint8_t Channel(float premultiplied, float alpha) {
    return static_cast<uint8_t>(std::lround(std::clamp(premultiplied / alpha, 0.0f, 255.0f)));
}

uint32_t Pack(const Premultiplied& p) {
    uint32_t a = static_cast<uint32_t>(std::lround(std::clamp(p[0], 0.0f, 1.0f) * 255));
    if (a == 0) return 0;
    return a << 24 | uint32_t{Channel(p[1], p[0])} << 16 | uint32_t{Channel(p[2], p[0])} << 8 |
           Channel(p[3], p[0]);
}

void AddWeighted(Premultiplied& sum, const Premultiplied& p, float w) {
    for (int c = 0; c < 4; ++c) sum[c] += p[c] * w;
}

// A range [from, to) of the drawn image's columns or rows, as screen offsets map onto it.
struct Range {
    int from, to;
};

Range ImageRange(int partStart, int partLength, int imageLength, bool flipped) {
    if (!flipped) return {partStart, partStart + partLength};
    return {imageLength - partStart - partLength, imageLength - partStart};
}

std::vector<Taps> TapsOver(Range range, int outLength, int sourceLength) {
    std::vector<Taps> taps;
    for (int o = range.from; o < range.to; ++o) taps.push_back(TapsFor(o, outLength, sourceLength));
    return taps;
}

// The source rows the taps reach, clamped to the image.
Range RowsReached(const std::vector<Taps>& down, int height) {
    int last = down.back().first + static_cast<int>(down.back().weights.size()) - 1;
    return {std::clamp(down.front().first, 0, height - 1), std::clamp(last, 0, height - 1) + 1};
}

// Source rows `reached`, each resized across to the taps' columns.
std::vector<Premultiplied> ResizeAcross(const ArgbImage& image, const std::vector<Taps>& across,
                                        Range reached) {
    std::vector<Premultiplied> rows(across.size() * (reached.to - reached.from));
    for (int y = reached.from; y < reached.to; ++y) {
        const uint32_t* row = image.pixels.data() + static_cast<size_t>(y) * image.width;
        Premultiplied* out = rows.data() + (y - reached.from) * across.size();
        for (size_t i = 0; i < across.size(); ++i) {
            out[i] = {};
            for (size_t u = 0; u < across[i].weights.size(); ++u) {
                int x = std::clamp(across[i].first + static_cast<int>(u), 0, image.width - 1);
                AddWeighted(out[i], Unpack(row[x]), across[i].weights[u]);
            }
        }
    }
    return rows;
}

// The drawn image's block `columns` x `rows` (w x h drawn), row by row.
std::vector<Premultiplied> ResizeBlock(const ArgbImage& image, int w, int h, Range columns,
                                       Range rows) {
    std::vector<Taps> across = TapsOver(columns, w, image.width);
    std::vector<Taps> down = TapsOver(rows, h, image.height);
    Range reached = RowsReached(down, image.height);
    std::vector<Premultiplied> wide = ResizeAcross(image, across, reached);
    std::vector<Premultiplied> block(across.size() * down.size());
    for (size_t j = 0; j < down.size(); ++j) {
        for (size_t v = 0; v < down[j].weights.size(); ++v) {
            int y = std::clamp(down[j].first + static_cast<int>(v), reached.from, reached.to - 1);
            const Premultiplied* row = wide.data() + (y - reached.from) * across.size();
            for (size_t i = 0; i < across.size(); ++i)
                AddWeighted(block[j * across.size() + i], row[i], down[j].weights[v]);
        }
    }
    return block;
}

}  // namespace

ArgbImage ResampleAsPlaced(const ArgbImage& image, const Placement& p) {
    ArgbImage out{p.partWidth, p.partHeight, {}};
    if (image.width <= 0 || image.height <= 0 || out.width <= 0 || out.height <= 0) return out;
    out.pixels.resize(static_cast<size_t>(out.width) * out.height);
    int w = p.ImageWidth(), h = p.ImageHeight();
    Range columns = p.transposed ? ImageRange(p.partY, p.partHeight, w, p.flipColumns)
                                 : ImageRange(p.partX, p.partWidth, w, p.flipColumns);
    Range rows = p.transposed ? ImageRange(p.partX, p.partWidth, h, p.flipRows)
                              : ImageRange(p.partY, p.partHeight, h, p.flipRows);
    std::vector<Premultiplied> block = ResizeBlock(image, w, h, columns, rows);
    for (int j = 0; j < out.height; ++j) {
        for (int i = 0; i < out.width; ++i) {
            int s = p.transposed ? j + p.partY : i + p.partX;
            int t = p.transposed ? i + p.partX : j + p.partY;
            int a = (p.flipColumns ? w - 1 - s : s) - columns.from;
            int b = (p.flipRows ? h - 1 - t : t) - rows.from;
            out.pixels[static_cast<size_t>(j) * out.width + i] =
                Pack(block[static_cast<size_t>(b) * (columns.to - columns.from) + a]);
        }
    }
    return out;
}

bool IsOpaque(const ArgbImage& image) {
    return std::all_of(image.pixels.begin(), image.pixels.end(),
                       [](uint32_t p) { return (p >> 24) == 255; });
}

}  // namespace hf
