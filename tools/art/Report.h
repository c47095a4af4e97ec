// How far apart the piece colours stay, and how far the hint's blink stays from them, for
// normal vision, the three dichromacies and in grey.
#pragma once

#include <ostream>

namespace art {

void PrintPaletteReport(std::ostream& out);

}  // namespace art
