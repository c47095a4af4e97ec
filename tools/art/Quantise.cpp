#include "Quantise.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace art {

namespace {

constexpr int kRefinements = 8;
constexpr int kDitherRows = 4;

using Value = std::array<int64_t, 4>;  // premultiplied 8-bit red, green, blue, and alpha

// A distinct colour of the image and how many pixels have it.
struct Bin {
    uint32_t key;  // straight RGBA, red in the top byte; every fully transparent pixel is 0
    int64_t count;
    Value value;
};

uint32_t Pack(const Rgba8& c) {
    if (c[3] == 0) return 0;
    return uint32_t{c[0]} << 24 | uint32_t{c[1]} << 16 | uint32_t{c[2]} << 8 | c[3];
}

Rgba8 Unpack(uint32_t key) {
    return {uint8_t(key >> 24), uint8_t(key >> 16), uint8_t(key >> 8), uint8_t(key)};
}

Value Premultiplied(const Rgba8& c) {
    const auto times = [&](int channel) { return (int64_t{c[channel]} * c[3] + 127) / 255; };
    return {times(0), times(1), times(2), c[3]};
}

Rgba8 Straight(const Value& v) {
    if (v[3] == 0) return {0, 0, 0, 0};
    const auto over = [&](int channel) {
        return uint8_t(std::min<int64_t>(255, (v[channel] * 255 + v[3] / 2) / v[3]));
    };
    return {over(0), over(1), over(2), uint8_t(v[3])};
}

int64_t Distance(const Value& a, const Value& b) {
    int64_t sum = 0;
    for (int c = 0; c < 4; ++c) sum += (a[c] - b[c]) * (a[c] - b[c]);
    return sum;
}

// The distinct colours sorted by key.
std::vector<Bin> Histogram(std::span<const Rgba8> pixels) {
    std::vector<uint32_t> keys;
    keys.reserve(pixels.size());
    for (const Rgba8& p : pixels) keys.push_back(Pack(p));
    std::sort(keys.begin(), keys.end());
    std::vector<Bin> bins;
    for (size_t i = 0; i < keys.size();) {
        const size_t run = std::upper_bound(keys.begin() + i, keys.end(), keys[i]) - keys.begin();
        bins.push_back({keys[i], int64_t(run - i), Premultiplied(Unpack(keys[i]))});
        i = run;
    }
    return bins;
}

// Count-weighted sums of a set of bins.
struct Moments {
    int64_t count = 0;
    Value sum{}, squares{};
};

Moments MomentsOf(const std::vector<Bin>& bins, std::span<const uint32_t> members) {
    Moments m;
    for (uint32_t i : members) {
        const Bin& bin = bins[i];
        m.count += bin.count;
        for (int c = 0; c < 4; ++c) {
            m.sum[c] += bin.count * bin.value[c];
            m.squares[c] += bin.count * bin.value[c] * bin.value[c];
        }
    }
    return m;
}

// Count times the variance of one channel.
int64_t Spread(const Moments& m, int channel) {
    return m.squares[channel] - m.sum[channel] * m.sum[channel] / m.count;
}

int64_t SquaredError(const Moments& m) {
    int64_t error = 0;
    for (int c = 0; c < 4; ++c) error += Spread(m, c);
    return error;
}

int WidestChannel(const Moments& m) {
    int widest = 0;
    for (int c = 1; c < 4; ++c) widest = Spread(m, c) > Spread(m, widest) ? c : widest;
    return widest;
}

Value Mean(const Moments& m) {
    Value mean;
    for (int c = 0; c < 4; ++c) mean[c] = (m.sum[c] + m.count / 2) / m.count;
    return mean;
}

// A box of the median cut: a range of the bins, in the order the cuts left them.
struct Box {
    size_t begin, end;
    int64_t error;
};

Box MakeBox(const std::vector<Bin>& bins, std::span<const uint32_t> order, size_t begin,
            size_t end) {
    return {begin, end, SquaredError(MomentsOf(bins, order.subspan(begin, end - begin)))};
}

// Cuts the box across its widest channel where half its pixels lie on each side.
std::pair<Box, Box> Cut(const std::vector<Bin>& bins, std::vector<uint32_t>& order, Box box) {
    const auto first = order.begin() + box.begin, last = order.begin() + box.end;
    const Moments m = MomentsOf(bins, std::span(first, last));
    const int channel = WidestChannel(m);
    std::sort(first, last, [&](uint32_t a, uint32_t b) {
        const int64_t va = bins[a].value[channel], vb = bins[b].value[channel];
        return va != vb ? va < vb : bins[a].key < bins[b].key;
    });
    size_t cut = box.begin;
    for (int64_t below = 0; cut + 1 < box.end && 2 * (below + bins[order[cut]].count) <= m.count;)
        below += bins[order[cut++]].count;
    cut = std::max(cut, box.begin + 1);
    return {MakeBox(bins, order, box.begin, cut), MakeBox(bins, order, cut, box.end)};
}

std::vector<Value> MedianCut(const std::vector<Bin>& bins, int colours) {
    std::vector<uint32_t> order(bins.size());
    std::iota(order.begin(), order.end(), 0u);
    std::vector<Box> boxes{MakeBox(bins, order, 0, bins.size())};
    while (boxes.size() < size_t(colours)) {
        const auto worst =
            std::max_element(boxes.begin(), boxes.end(),
                             [](const Box& a, const Box& b) { return a.error < b.error; });
        if (worst->end - worst->begin < 2) break;
        const auto [low, high] = Cut(bins, order, *worst);
        *worst = low;
        boxes.push_back(high);
    }
    std::vector<Value> centres;
    for (const Box& box : boxes) {
        centres.push_back(
            Mean(MomentsOf(bins, std::span(order).subspan(box.begin, box.end - box.begin))));
    }
    return centres;
}

// The nearest centre of each bin; ties go to the first.
std::vector<uint32_t> Nearest(const std::vector<Bin>& bins, const std::vector<Value>& centres) {
    std::vector<uint32_t> nearest(bins.size());
    for (size_t i = 0; i < bins.size(); ++i) {
        int64_t best = Distance(bins[i].value, centres[0]);
        for (size_t k = 1; k < centres.size(); ++k) {
            const int64_t d = Distance(bins[i].value, centres[k]);
            if (d < best) best = d, nearest[i] = uint32_t(k);
        }
    }
    return nearest;
}

// Moves each centre to the mean of its bins until no bin changes centre; an emptied centre stays.
std::vector<uint32_t> Refine(const std::vector<Bin>& bins, std::vector<Value>& centres) {
    std::vector<uint32_t> nearest = Nearest(bins, centres);
    for (int round = 0; round < kRefinements; ++round) {
        std::vector<std::vector<uint32_t>> members(centres.size());
        for (size_t i = 0; i < bins.size(); ++i) members[nearest[i]].push_back(uint32_t(i));
        for (size_t k = 0; k < centres.size(); ++k)
            if (!members[k].empty()) centres[k] = Mean(MomentsOf(bins, members[k]));
        std::vector<uint32_t> moved = Nearest(bins, centres);
        if (moved == nearest) break;
        nearest = std::move(moved);
    }
    return nearest;
}

// The spacing of the palette's colours, from the mean error of mapping each colour to its nearest
// (colours spread evenly between two entries are off by the spacing over the root of 12), per
// channel and per pixel of coverage, as the error of a faint pixel shows faintly.
double QuantisationStep(const std::vector<Bin>& bins, const std::vector<Value>& centres,
                        const std::vector<uint32_t>& nearest) {
    int64_t squares = 0, coverage = 0;
    for (size_t i = 0; i < bins.size(); ++i) {
        squares += bins[i].count * Distance(bins[i].value, centres[nearest[i]]);
        coverage += bins[i].count * bins[i].value[3];
    }
    return std::sqrt(12.0 * 255 * static_cast<double>(squares) /
                     (4.0 * static_cast<double>(std::max<int64_t>(coverage, 1))));
}

// The nearest centre, ties to the first.
uint32_t NearestCentre(const Value& value, const std::vector<Value>& centres) {
    uint32_t nearest = 0;
    for (size_t k = 1; k < centres.size(); ++k)
        if (Distance(value, centres[k]) < Distance(value, centres[nearest])) nearest = uint32_t(k);
    return nearest;
}

// The entry of a colour in each row of the dither: lightened or darkened by up to three sixteenths
// of the palette's spacing, in the order that spreads each row's neighbours furthest apart, so that
// only colours near the middle between two entries alternate and the edges of bands soften. Only
// rows change, so a gradient down the image reads smooth while every row keeps its runs, which is
// what deflate packs.
std::array<uint32_t, kDitherRows> DitheredEntries(const Bin& bin, const std::vector<Value>& centres,
                                                  double step) {
    static constexpr int kOrder[kDitherRows] = {0, 2, 1, 3};
    std::array<uint32_t, kDitherRows> entries;
    for (int row = 0; row < kDitherRows; ++row) {
        const double shift = ((kOrder[row] + 0.5) / kDitherRows - 0.5) * step / 2;
        Value shifted = bin.value;
        for (int c = 0; c < 3; ++c) {
            const double channel = shifted[c] + shift * shifted[3] / 255;
            shifted[c] = std::clamp<int64_t>(std::llround(channel), 0, shifted[3]);
        }
        entries[row] = NearestCentre(shifted, centres);
    }
    return entries;
}

// Translucent entries first, then by alpha and brightness, so that like colours sit together.
std::vector<uint32_t> PaletteOrder(const std::vector<Rgba8>& palette) {
    const auto rank = [&](uint32_t i) {
        const Rgba8& c = palette[i];
        return std::array<int, 3>{c[3] == 255, c[3], 2 * c[0] + 5 * c[1] + c[2]};
    };
    std::vector<uint32_t> order(palette.size());
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
        return rank(a) != rank(b) ? rank(a) < rank(b) : Pack(palette[a]) < Pack(palette[b]);
    });
    return order;
}

IndexedImage Sorted(const std::vector<Rgba8>& palette, std::vector<uint8_t> indices) {
    const std::vector<uint32_t> order = PaletteOrder(palette);
    std::vector<uint8_t> rank(palette.size());
    IndexedImage image;
    for (size_t r = 0; r < order.size(); ++r) {
        rank[order[r]] = uint8_t(r);
        image.palette.push_back(palette[order[r]]);
    }
    for (uint8_t& index : indices) index = rank[index];
    image.indices = std::move(indices);
    return image;
}

}  // namespace

IndexedImage Quantise(std::span<const Rgba8> pixels, int width, int maxColours) {
    const std::vector<Bin> bins = Histogram(pixels);
    std::vector<Rgba8> palette;
    std::vector<std::array<uint32_t, kDitherRows>> entry(bins.size());
    if (bins.size() <= size_t(maxColours)) {
        for (size_t i = 0; i < bins.size(); ++i) {
            palette.push_back(Unpack(bins[i].key));
            entry[i].fill(uint32_t(i));
        }
    } else {
        std::vector<Value> centres = MedianCut(bins, maxColours);
        const double step = QuantisationStep(bins, centres, Refine(bins, centres));
        for (size_t i = 0; i < bins.size(); ++i) entry[i] = DitheredEntries(bins[i], centres, step);
        for (const Value& centre : centres) palette.push_back(Straight(centre));
    }
    std::vector<uint8_t> indices;
    indices.reserve(pixels.size());
    for (size_t i = 0; i < pixels.size(); ++i) {
        const auto bin = std::lower_bound(bins.begin(), bins.end(), Pack(pixels[i]),
                                          [](const Bin& b, uint32_t key) { return b.key < key; });
        indices.push_back(uint8_t(entry[bin - bins.begin()][i / width % kDitherRows]));
    }
    return Sorted(palette, std::move(indices));
}

}  // namespace art
