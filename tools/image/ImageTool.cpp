// hexfill-image: the picture checks of the end-to-end and golden-image tests.
//   compare EXPECTED ACTUAL   same size, and every 8x8 block's mean colour within
//                             kBlockTolerance: font anti-aliasing passes, a missing
//                             or misplaced layer does not (exit 1, naming the blocks)
//   shrink IN OUT N           OUT is IN shrunk N times, each pixel a block's mean
//   mean FILE X Y W H         the mean colour "R G B" of a rectangle (top-left origin)
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int kBlock = 8;
constexpr int kBlockTolerance = 20;  // of 255, per channel
constexpr int kExitDiffer = 1, kExitUsage = 2;

using Mean = std::array<double, 3>;

// The image in RGB24, or nullptr with a message.
SDL_Surface* Load(const char* file) {
    SDL_Surface* loaded = IMG_Load(file);
    if (!loaded) {
        std::fprintf(stderr, "hexfill-image: cannot read %s: %s\n", file, IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    return rgb;
}

// The mean colour of the rectangle, clipped to the image.
Mean MeanOf(const SDL_Surface& s, int x0, int y0, int w, int h) {
    Mean sum{};
    int count = 0;
    for (int y = std::max(y0, 0); y < std::min(y0 + h, s.h); ++y) {
        const auto* row = static_cast<const uint8_t*>(s.pixels) + y * s.pitch;
        for (int x = std::max(x0, 0); x < std::min(x0 + w, s.w); ++x, ++count)
            for (int c = 0; c < 3; ++c) sum[c] += row[x * 3 + c];
    }
    for (double& v : sum) v = count ? v / count : 0;
    return sum;
}

double Distance(const Mean& a, const Mean& b) {
    double worst = 0;
    for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(a[c] - b[c]));
    return worst;
}

int Compare(const SDL_Surface& expected, const SDL_Surface& actual) {
    if (expected.w != actual.w || expected.h != actual.h) {
        std::printf("differ: %dx%d expected, %dx%d found\n", expected.w, expected.h, actual.w,
                    actual.h);
        return kExitDiffer;
    }
    int differing = 0, reported = 0;
    for (int y = 0; y < expected.h; y += kBlock) {
        for (int x = 0; x < expected.w; x += kBlock) {
            double d = Distance(MeanOf(expected, x, y, kBlock, kBlock),
                                MeanOf(actual, x, y, kBlock, kBlock));
            if (d <= kBlockTolerance) continue;
            if (++differing, reported++ < 10)
                std::printf("differ: block at %d,%d is off by %.0f\n", x, y, d);
        }
    }
    if (differing) std::printf("differ: %d blocks of %dx%d px\n", differing, kBlock, kBlock);
    return differing ? kExitDiffer : EXIT_SUCCESS;
}

int Shrink(const SDL_Surface& in, const char* out, int n) {
    SDL_Surface* small =
        SDL_CreateRGBSurfaceWithFormat(0, in.w / n, in.h / n, 24, SDL_PIXELFORMAT_RGB24);
    for (int y = 0; y < small->h; ++y) {
        for (int x = 0; x < small->w; ++x) {
            Mean m = MeanOf(in, x * n, y * n, n, n);
            auto* p = static_cast<uint8_t*>(small->pixels) + y * small->pitch + x * 3;
            for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(m[c] + 0.5);
        }
    }
    int result = IMG_SavePNG(small, out) == 0 ? EXIT_SUCCESS : kExitUsage;
    if (result != EXIT_SUCCESS) std::fprintf(stderr, "hexfill-image: cannot write %s\n", out);
    SDL_FreeSurface(small);
    return result;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: hexfill-image compare EXPECTED ACTUAL\n"
                 "       hexfill-image shrink IN OUT N\n"
                 "       hexfill-image mean FILE X Y W H\n");
    return kExitUsage;
}

int Run(const std::string& command, char** argv) {
    SDL_Surface* first = Load(argv[2]);
    if (!first) return kExitUsage;
    int result = kExitUsage;
    if (command == "compare") {
        if (SDL_Surface* second = Load(argv[3])) {
            result = Compare(*first, *second);
            SDL_FreeSurface(second);
        }
    } else if (command == "shrink") {
        result = Shrink(*first, argv[3], std::max(std::atoi(argv[4]), 1));
    } else if (command == "mean") {
        Mean m = MeanOf(*first, std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]),
                        std::atoi(argv[6]));
        std::printf("%.0f %.0f %.0f\n", m[0], m[1], m[2]);
        result = EXIT_SUCCESS;
    }
    SDL_FreeSurface(first);
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    std::string command = argv[1];
    bool counted = (command == "compare" && argc == 4) || (command == "shrink" && argc == 5) ||
                   (command == "mean" && argc == 7);
    return counted ? Run(command, argv) : Usage();
}
