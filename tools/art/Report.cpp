#include "Report.h"

#include <cstdio>

#include "ColourVision.h"
#include "Palette.h"

namespace art {

namespace {

// The lit board cell's body colour against the normal cell's, for every vision.
void PrintLitCellContrast(std::ostream& out) {
    out << "Lit board cell (cube_light) against a normal one (cube_back), CIEDE2000:\n";
    for (Vision vision : kAllVisions) {
        const double d = DeltaE2000(ToLab(Simulate(palette::kGold, vision)),
                                    ToLab(Simulate(palette::kSlate, vision)));
        char line[64];
        std::snprintf(line, sizeof line, "  %-13s %5.1f\n", VisionName(vision), d);
        out << line;
    }
}

}  // namespace

void PrintPaletteReport(std::ostream& out) {
    out << "Smallest CIEDE2000 distance between the 15 piece colours (cube_N):\n";
    for (Vision vision : kAllVisions) {
        const ClosestPair pair = FindClosestPair(palette::kPieces, vision);
        char line[96];
        std::snprintf(line, sizeof line, "  %-13s %5.2f  (cube_%d and cube_%d)\n",
                      VisionName(vision), pair.distance, pair.first + 1, pair.second + 1);
        out << line;
    }
    out << "Greyscale leaves lightness only; each colour's own mark tells them apart there.\n";
    PrintLitCellContrast(out);
}

}  // namespace art
