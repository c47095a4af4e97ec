// Finds the game's font on this system through fontconfig: a face that
// covers Chinese as well as Latin, else a Latin face (logged once).
#pragma once

#include <filesystem>
#include <string>

namespace hf {

struct FontFile {
    std::filesystem::path path;  // empty when fontconfig knows no font at all
    int faceIndex = 0;           // the face within a collection (.ttc)
    std::string family;
};

// Cached after the first call; safe to call from one thread at a time.
const FontFile& GameFont();

}  // namespace hf
