// Colours of the art in sRGB, with the few blends the painters need.
#pragma once

#include <array>
#include <cstdint>

namespace art {

// One pixel as stored: 8-bit red, green, blue and straight alpha.
using Rgba8 = std::array<uint8_t, 4>;

// sRGB components in [0, 1].
struct Rgb {
    double r = 0, g = 0, b = 0;
};

constexpr Rgb Hex(uint32_t rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
}

// Straight blend in sRGB: t = 0 gives a, t = 1 gives b.
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Lighter(Rgb c, double t);
// Shades towards the backdrop's navy rather than black, so shadows stay in the palette.
Rgb Darker(Rgb c, double t);

double ToLinear(double srgb);
double ToSrgb(double linear);
// Relative luminance, 0 for black and 1 for white.
double Luminance(Rgb c);

}  // namespace art
