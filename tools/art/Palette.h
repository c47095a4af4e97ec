// Every colour of the art. Piece colours were tuned so that no two of them come closer than
// about 9 CIEDE2000 units to normal vision or to any full dichromat (see --report).
#pragma once

#include <array>

#include "Colour.h"

namespace art::palette {

// Backdrop: deep navy into indigo.
inline constexpr Rgb kNavyDeep = Hex(0x0A0F27);
inline constexpr Rgb kNavy = Hex(0x141B3D);
inline constexpr Rgb kIndigo = Hex(0x272F66);
inline constexpr Rgb kIndigoLight = Hex(0x3A4690);
inline constexpr Rgb kSlate = Hex(0x34407A);
// The page's colour, the boot camera's clear colour and the web manifest's theme colour.
inline constexpr Rgb kPageBackground = Hex(0x0D1229);

inline constexpr Rgb kWhite{1, 1, 1};
// Shadow colour: shadows fall towards the night, not towards black.
inline constexpr Rgb kNight = Hex(0x04061A);

// Warm accents.
inline constexpr Rgb kGold = Hex(0xFFD166);
inline constexpr Rgb kAmber = Hex(0xFFB13B);
inline constexpr Rgb kCoral = Hex(0xFF7A59);
inline constexpr Rgb kGlowCore = Hex(0xFFF3C4);

// The hint's blink: an icy glow about 13 CIEDE2000 units from every piece colour for normal
// vision and each dichromacy, further than the pieces come to one another (see --report).
inline constexpr Rgb kHintIce = Hex(0xBFEFFF);

// Calm accents for secondary faces.
inline constexpr Rgb kTeal = Hex(0x2FB59F);
inline constexpr Rgb kSky = Hex(0x4C8DF0);

// Ink for icons and marks.
inline constexpr Rgb kCream = Hex(0xFFF6E6);
inline constexpr Rgb kInk = Hex(0x1B2148);

// Placeholders that must read as "not part of the game".
inline constexpr Rgb kAdPaper = Hex(0xE9ECF2);
inline constexpr Rgb kAdInk = Hex(0x6B7388);

inline constexpr int kPieceColourCount = 15;

// cube_1 to cube_15 in order.
inline constexpr std::array<Rgb, kPieceColourCount> kPieces{
    Hex(0xE3434F),  // coral red
    Hex(0xF5873A),  // orange
    Hex(0xF2C121),  // sunflower
    Hex(0xBEDF7B),  // lime
    Hex(0x42B972),  // green
    Hex(0x0D9784),  // teal
    Hex(0x4FC3F0),  // sky
    Hex(0x5289F9),  // blue
    Hex(0x6051D4),  // indigo
    Hex(0xB567C4),  // orchid
    Hex(0xBB4195),  // magenta
    Hex(0xF7A1C4),  // pink
    Hex(0x98572B),  // brown
    Hex(0xF2E6C9),  // cream
    Hex(0x8593A6),  // slate
};

}  // namespace art::palette
