// Where a POSIX program finds its asset folder (one holding scenes/), from its
// own folder only: first where the install layout puts the assets relative to
// the program, then the source tree of the nearest hexfill build tree at or
// above the program's folder (the one whose CMakeCache.txt names hexfill's
// source folder). No folder fixed when the program was built is ever tried.
#pragma once

#include <filesystem>
#include <string>

namespace hf {

class FileSystem;

struct AssetSearch {
    std::filesystem::path found;  // empty when no place holds assets
    std::string looked;           // when none does: every place tried, for one line
};

// `installed` is the asset folder relative to `programDir` (e.g. "../share/hexfill");
// a `programDir` that is not absolute (unknown) finds nothing.
AssetSearch FindAssetDir(FileSystem& files, const std::filesystem::path& programDir,
                         const std::filesystem::path& installed);

}  // namespace hf
