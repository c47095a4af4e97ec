#include "Report.h"

#include <cstdio>

#include "ColourVision.h"
#include "Palette.h"

namespace art {

namespace {

// The lit board cell's body colour against the normal cell's and against the
// nearest piece colour, for every vision.
void PrintLitCellContrast(std::ostream& out) {
    out << "Lit board cell (cube_light), CIEDE2000 from a normal cell (cube_back) and from the\n"
           "nearest piece colour:\n";
    for (Vision vision : kAllVisions) {
        const Lab lit = ToLab(Simulate(palette::kHintIce, vision));
        const double board = DeltaE2000(lit, ToLab(Simulate(palette::kSlate, vision)));
        double nearest = 1e9;
        int piece = 0;
        for (int k = 0; k < palette::kPieceColourCount; ++k) {
            const double d = DeltaE2000(lit, ToLab(Simulate(palette::kPieces[k], vision)));
            if (d < nearest) nearest = d, piece = k;
        }
        char line[96];
        std::snprintf(line, sizeof line, "  %-13s %5.1f  %5.1f  (cube_%d)\n", VisionName(vision),
                      board, nearest, piece + 1);
        out << line;
    }
    out << "In grey the lit cell's white ring, which no piece has, tells it apart.\n";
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
