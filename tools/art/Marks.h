// The small symbol each piece colour carries, so that pieces differ by more than colour.
#pragma once

#include <array>

#include "Shapes.h"

namespace art {

enum class Mark {
    Heart,
    Triangle,
    Star,
    Ring,
    Plus,
    Wave,
    Dot,
    Square,
    Crescent,
    Diamond,
    Saltire,
    HexRing,
    Stripes,
    ThreeDots,
    Chevron,
};

// The mark of cube_1 to cube_15, in order; colours that sit close for some viewers get
// marks of unlike outline (filled against open, round against angular).
inline constexpr std::array<Mark, 15> kPieceMarks{
    Mark::Heart,   Mark::Triangle, Mark::Star,    Mark::Ring,      Mark::Plus,
    Mark::Wave,    Mark::Dot,      Mark::Square,  Mark::Crescent,  Mark::Diamond,
    Mark::Saltire, Mark::HexRing,  Mark::Stripes, Mark::ThreeDots, Mark::Chevron,
};

// A filled path of the mark centred on the point and fitting a circle of the given radius.
PathFn MarkShape(Mark mark, Point centre, double radius);

}  // namespace art
