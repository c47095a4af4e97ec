// Colour-vision simulation and perceptual colour distance, to keep the piece colours apart.
#pragma once

#include <span>

#include "Colour.h"

namespace art {

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia, Greyscale };

inline constexpr Vision kAllVisions[] = {Vision::Normal, Vision::Protanopia, Vision::Deuteranopia,
                                         Vision::Tritanopia, Vision::Greyscale};

const char* VisionName(Vision vision);

// Full-severity dichromat simulation in linear RGB (Machado, Oliveira and Fernandes 2009).
Rgb Simulate(Rgb colour, Vision vision);

struct Lab {
    double L = 0, a = 0, b = 0;
};

// CIELAB under D65.
Lab ToLab(Rgb colour);
double DeltaE2000(Lab x, Lab y);

struct ClosestPair {
    double distance = 0;
    int first = 0, second = 0;
};

// The two colours that look most alike to the given vision; needs at least two colours.
ClosestPair FindClosestPair(std::span<const Rgb> colours, Vision vision);

}  // namespace art
