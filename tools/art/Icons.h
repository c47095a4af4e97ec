// Button and marker icons as filled paths, so they take the same shadows as faces.
#pragma once

#include "Shapes.h"

namespace art {

enum class Icon {
    Home,
    ArrowNext,
    ArrowBack,
    Again,
    ChevronLeft,
    ChevronRight,
    DoubleChevronLeft,
    DoubleChevronRight,
    Help,
    Bulb,
    Check,
    Padlock,
    SoundOn,
    SoundOff,
    Share,
};

// The icon centred on the point, drawn within a square of half-width radius.
PathFn IconShape(Icon icon, Point centre, double radius);

}  // namespace art
