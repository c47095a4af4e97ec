#include "Report.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "AssetContract.h"
#include "ColourVision.h"
#include "Palette.h"
#include "Quantise.h"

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

// The mean colour of a piece cell's face between its mark and its lower edge, a band of whole
// dither periods, in stored pixels.
Rgb FaceSample(const std::vector<Rgba8>& pixels, int width, int height) {
    const int top = height * 70 / 100, rows = 8, left = width * 3 / 8, right = width * 5 / 8;
    double sum[3] = {0, 0, 0};
    int count = 0;
    for (int y = top; y < top + rows; ++y) {
        for (int x = left; x < right; ++x, ++count) {
            for (int c = 0; c < 3; ++c) sum[c] += pixels[static_cast<size_t>(y) * width + x][c];
        }
    }
    return {sum[0] / count / 255, sum[1] / count / 255, sum[2] / count / 255};
}

// Each piece cell painted and reduced to its palette as it is saved, its face sampled both ways.
void SamplePieceFaces(std::vector<Rgb>& painted, std::vector<Rgb>& stored) {
    for (int k = 0; k < palette::kPieceColourCount; ++k) {
        const Asset& asset = FindAsset("SpriteCubes/Hex/cube_" + std::to_string(k + 1));
        const PixelSize size = StoredSize(asset);
        Canvas canvas(asset.width, asset.height, size.width, size.height);
        asset.paint(canvas);
        const std::vector<Rgba8> pixels = canvas.Pixels();
        const IndexedImage indexed = Quantise(pixels, size.width, asset.storage.colours);
        std::vector<Rgba8> reduced;
        for (uint8_t index : indexed.indices) reduced.push_back(indexed.palette[index]);
        painted.push_back(FaceSample(pixels, size.width, size.height));
        stored.push_back(FaceSample(reduced, size.width, size.height));
    }
}

// The palette reduction must not bring piece colours closer together than the painting does.
void PrintStoredPieceDistances(std::ostream& out) {
    std::vector<Rgb> painted, stored;
    SamplePieceFaces(painted, stored);
    out << "The same, sampled on the cells' faces below the mark, as painted and as stored:\n";
    for (Vision vision : kAllVisions) {
        const double before = FindClosestPair(painted, vision).distance;
        const double after = FindClosestPair(stored, vision).distance;
        char line[64];
        std::snprintf(line, sizeof line, "  %-13s %5.2f  %5.2f\n", VisionName(vision), before,
                      after);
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
    PrintStoredPieceDistances(out);
    PrintLitCellContrast(out);
}

}  // namespace art
