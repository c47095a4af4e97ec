#include "ColourVision.h"

#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace art {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

constexpr Matrix kProtanopia{{{0.152286, 1.052583, -0.204868},
                              {0.114503, 0.786281, 0.099216},
                              {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeuteranopia{{{0.367322, 0.860646, -0.227968},
                                {0.280085, 0.672501, 0.047413},
                                {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritanopia{{{1.255528, -0.076749, -0.178779},
                              {-0.078411, 0.930809, 0.147602},
                              {0.004733, 0.691367, 0.303900}}};

Rgb ApplyInLinear(const Matrix& m, Rgb c) {
    const double lin[3] = {ToLinear(c.r), ToLinear(c.g), ToLinear(c.b)};
    double out[3];
    for (int row = 0; row < 3; ++row) {
        out[row] = m[row][0] * lin[0] + m[row][1] * lin[1] + m[row][2] * lin[2];
    }
    return {ToSrgb(out[0]), ToSrgb(out[1]), ToSrgb(out[2])};
}

Rgb Grey(Rgb c) {
    const double v = ToSrgb(Luminance(c));
    return {v, v, v};
}

double LabCurve(double t) {
    constexpr double kEpsilon = 216.0 / 24389.0;
    constexpr double kKappa = 24389.0 / 27.0;
    return t > kEpsilon ? std::cbrt(t) : (kKappa * t + 16) / 116;
}

double Degrees(double radians) { return radians * 180 / std::numbers::pi; }
double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

double HueAngle(double b, double a) {
    if (a == 0 && b == 0) return 0;
    const double h = Degrees(std::atan2(b, a));
    return h < 0 ? h + 360 : h;
}

double Pow7Ratio(double c) {
    const double c7 = std::pow(c, 7);
    return std::sqrt(c7 / (c7 + std::pow(25.0, 7)));
}

struct Lch {
    double L = 0, C = 0, h = 0;
};

// Lightness, chroma and hue after CIEDE2000's stretch g of the a axis.
Lch Primed(Lab lab, double g) {
    const double a = lab.a * (1 + g);
    return {lab.L, std::hypot(a, lab.b), HueAngle(lab.b, a)};
}

// Signed hue change from p to q in degrees, the short way round; 0 when either is grey.
double HueStep(const Lch& p, const Lch& q) {
    if (p.C * q.C == 0) return 0;
    const double step = q.h - p.h;
    return step > 180 ? step - 360 : step < -180 ? step + 360 : step;
}

double MeanHue(const Lch& p, const Lch& q) {
    const double sum = p.h + q.h;
    if (p.C * q.C == 0) return sum;
    if (std::abs(p.h - q.h) <= 180) return sum / 2;
    return (sum < 360 ? sum + 360 : sum - 360) / 2;
}

}  // namespace

const char* VisionName(Vision vision) {
    switch (vision) {
        case Vision::Normal:
            return "normal";
        case Vision::Protanopia:
            return "protanopia";
        case Vision::Deuteranopia:
            return "deuteranopia";
        case Vision::Tritanopia:
            return "tritanopia";
        case Vision::Greyscale:
            return "greyscale";
    }
    return "?";
}

Rgb Simulate(Rgb colour, Vision vision) {
    switch (vision) {
        case Vision::Normal:
            return colour;
        case Vision::Protanopia:
            return ApplyInLinear(kProtanopia, colour);
        case Vision::Deuteranopia:
            return ApplyInLinear(kDeuteranopia, colour);
        case Vision::Tritanopia:
            return ApplyInLinear(kTritanopia, colour);
        case Vision::Greyscale:
            return Grey(colour);
    }
    return colour;
}

Lab ToLab(Rgb colour) {
    const double r = ToLinear(colour.r), g = ToLinear(colour.g), b = ToLinear(colour.b);
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    const double fx = LabCurve(x), fy = LabCurve(y), fz = LabCurve(z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double DeltaE2000(Lab x, Lab y) {
    const double meanChroma = (std::hypot(x.a, x.b) + std::hypot(y.a, y.b)) / 2;
    const double g = 0.5 * (1 - Pow7Ratio(meanChroma));
    const Lch p = Primed(x, g), q = Primed(y, g);
    const double dL = q.L - p.L, dC = q.C - p.C;
    const double dH = 2 * std::sqrt(p.C * q.C) * std::sin(Radians(HueStep(p, q) / 2));
    const double meanL = (p.L + q.L) / 2, meanC = (p.C + q.C) / 2, meanH = MeanHue(p, q);
    const double t = 1 - 0.17 * std::cos(Radians(meanH - 30)) +
                     0.24 * std::cos(Radians(2 * meanH)) + 0.32 * std::cos(Radians(3 * meanH + 6)) -
                     0.20 * std::cos(Radians(4 * meanH - 63));
    const double lShift = (meanL - 50) * (meanL - 50);
    const double l = dL / (1 + 0.015 * lShift / std::sqrt(20 + lShift));
    const double c = dC / (1 + 0.045 * meanC);
    const double h = dH / (1 + 0.015 * meanC * t);
    const double rotation =
        -2 * Pow7Ratio(meanC) * std::sin(Radians(60 * std::exp(-std::pow((meanH - 275) / 25, 2))));
    return std::sqrt(l * l + c * c + h * h + rotation * c * h);
}

ClosestPair FindClosestPair(std::span<const Rgb> colours, Vision vision) {
    std::vector<Lab> seen;
    for (Rgb c : colours) seen.push_back(ToLab(Simulate(c, vision)));
    ClosestPair best{std::numeric_limits<double>::infinity(), 0, 1};
    for (size_t i = 0; i < seen.size(); ++i) {
        for (size_t j = i + 1; j < seen.size(); ++j) {
            const double d = DeltaE2000(seen[i], seen[j]);
            if (d < best.distance) best = {d, static_cast<int>(i), static_cast<int>(j)};
        }
    }
    return best;
}

}  // namespace art
