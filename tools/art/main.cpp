// hexfill-art: paints every image of the game into an assets folder, reproducibly.
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string_view>

#include "AssetContract.h"
#include "Check.h"
#include "DesktopIcons.h"
#include "Report.h"

namespace {

constexpr const char* kUsage =
    "usage: hexfill-art ASSETS_DIR           paint every image into ASSETS_DIR\n"
    "       hexfill-art --check ASSETS_DIR   verify every image's nominal and stored sizes\n"
    "       hexfill-art --report             print the piece and hint colour distances\n"
    "       hexfill-art --icons THEME_DIR    paint the desktop icon into a hicolor theme\n"
    "       hexfill-art --web-icons DIR      paint the browser build's icons into DIR\n";

// Paints and saves the images one after another and returns the total size of their files in
// bytes. An exception ends the run, leaving the images already saved in place.
uintmax_t PaintAll(const std::filesystem::path& assets) {
    uintmax_t bytes = 0;
    for (const art::Asset& asset : art::AssetContract()) {
        const auto file = assets / (asset.path + ".png");
        // The asset path can hold folders of its own, as SpriteCubes/Hex/cube_1 does, so they are
        // created before saving.
        std::filesystem::create_directories(file.parent_path());
        const art::PixelSize stored = art::StoredSize(asset);
        art::Canvas canvas(asset.width, asset.height, stored.width, stored.height);
        asset.paint(canvas);
        canvas.SavePng(file, asset.storage.colours);
        bytes += std::filesystem::file_size(file);
    }
    return bytes;
}

// Picks the mode from the argument count and the first argument, and returns the exit code: 0 for
// success, 1 for a failed check, 2 for wrong usage.
int Run(int argc, char** argv) {
    const std::string_view first = argc > 1 ? argv[1] : "";
    if (argc == 2 && first == "--report") {
        art::PrintPaletteReport(std::cout);
        return 0;
    }
    if (argc == 3 && first == "--check") return art::CheckAssets(argv[2], std::cout) ? 0 : 1;
    if (argc == 3 && first == "--icons") {
        std::cout << "wrote " << art::PaintDesktopIcons(argv[2]) << " icons into " << argv[2]
                  << "\n";
        return 0;
    }
    if (argc == 3 && first == "--web-icons") {
        std::cout << "wrote " << art::PaintWebIcons(argv[2]) << " icons into " << argv[2] << "\n";
        return 0;
    }
    // A lone argument with a leading dash is refused, so --check without its folder prints the
    // usage instead of painting into a folder of that name.
    if (argc != 2 || first.starts_with("-")) {
        std::cerr << kUsage;
        return 2;
    }
    const uintmax_t bytes = PaintAll(first);
    // The division rounds down: 2047 bytes print as 1 KiB.
    std::cout << "wrote " << art::AssetContract().size() << " images, " << bytes / 1024
              << " KiB, into " << first << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        // Exceptions from every mode end here as one line on the error stream, with the same exit
        // code as a failed check.
        std::cerr << "hexfill-art: " << e.what() << "\n";
        return 1;
    }
}
