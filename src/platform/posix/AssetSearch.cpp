#include "platform/posix/AssetSearch.h"

#include <system_error>

#include "platform/store/FileSystem.h"

namespace hf {

namespace {

constexpr const char* kSourceDirEntry = "\nhexfill_SOURCE_DIR:STATIC=";
constexpr std::size_t kCacheLimit = 16 << 20;

bool HoldsAssets(const std::filesystem::path& dir) {
    std::error_code ec;
    return std::filesystem::is_directory(dir / "scenes", ec);
}

// hexfill's source folder as a CMakeCache.txt records it; empty when it records none.
std::filesystem::path SourceDirOf(const std::string& cache) {
    const std::string key = kSourceDirEntry;
    std::size_t at = cache.find(key);
    if (at == std::string::npos) return {};
    at += key.size();
    return cache.substr(at, cache.find_first_of("\r\n", at) - at);
}

// The source folder of the nearest hexfill build tree at or above `dir`, or empty.
std::filesystem::path BuildTreeSource(FileSystem& files, std::filesystem::path dir) {
    for (;; dir = dir.parent_path()) {
        std::string cache;
        if (files.ReadFile(dir / "CMakeCache.txt", cache, kCacheLimit) == 0)
            if (std::filesystem::path source = SourceDirOf(cache); !source.empty()) return source;
        if (dir == dir.parent_path()) return {};
    }
}

}  // namespace

AssetSearch FindAssetDir(FileSystem& files, const std::filesystem::path& programDir,
                         const std::filesystem::path& installed) {
    if (!programDir.is_absolute()) return {{}, "nowhere: the program's own folder is unknown"};
    const std::filesystem::path installedDir = (programDir / installed).lexically_normal();
    if (HoldsAssets(installedDir)) return {installedDir, ""};
    const std::string looked = installedDir.string() + " (where it is installed)";
    const std::filesystem::path source = BuildTreeSource(files, programDir);
    if (source.empty())
        return {{},
                looked + ", and for a build tree (CMakeCache.txt) in " + programDir.string() +
                    " and every folder above it"};
    const std::filesystem::path sourceAssets = (source / "assets").lexically_normal();
    if (HoldsAssets(sourceAssets)) return {sourceAssets, ""};
    return {{}, looked + ", and " + sourceAssets.string() + " (the source tree of its build tree)"};
}

}  // namespace hf
