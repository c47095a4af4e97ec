// hexfill-levelgen: designs the built-in levels and writes the six level tables.
//
//   hexfill-levelgen [--seed N] [--threads N] --out DIR     write DIR/LevelTable*.cpp
//   hexfill-levelgen [--seed N] [--threads N] --verify DIR  exit 1 unless DIR holds them byte for
//   byte
//
// Within each difficulty the levels get harder by their search effort: the
// nodes of the complete search of the plain counting solver (LevelPlan.h).
// Before writing, every level is proved with the level checker (one solution,
// distinct shapes, clean tray, table counts and outline uses, rising difficulty).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

#include "Generator.h"
#include "TableWriter.h"

namespace {

struct Options {
    uint64_t seed = levelgen::kDefaultSeed;
    int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::string mode;  // "--out" or "--verify"
    std::filesystem::path dir;
};

int Usage() {
    std::fprintf(stderr,
                 "usage: hexfill-levelgen [--seed N] [--threads N] (--out DIR | --verify DIR)\n");
    return 2;
}

bool ReadOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        char* end = nullptr;
        const unsigned long long value = std::strtoull(argv[i + 1], &end, 10);
        const bool number = *end == '\0' && end != argv[i + 1];
        if (flag == "--seed" && number) {
            options.seed = value;
        } else if (flag == "--threads" && number && value > 0 && value <= 256) {
            options.threads = static_cast<int>(value);
        } else if (flag == "--out" || flag == "--verify") {
            options.mode = flag;
            options.dir = argv[i + 1];
        } else {
            return false;
        }
    }
    return argc % 2 == 1 && !options.mode.empty();
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool Proven(const std::vector<game::LevelEntry>& levels) {
    const std::vector<game::LevelFault> faults = game::CheckLevelSet(levels);
    for (const game::LevelFault& fault : faults) {
        std::fprintf(stderr, "%s: %s\n", fault.where.c_str(), fault.what.c_str());
    }
    return faults.empty();
}

// Writes or compares each table; false if a file cannot be written or differs.
bool Deliver(const Options& options, const std::vector<game::LevelEntry>& levels) {
    bool ok = true;
    for (const game::TableContent& table : game::TableContents()) {
        const std::filesystem::path path = options.dir / levelgen::TableFileName(table);
        const std::string text = levelgen::WriteTable(table, levels, options.seed);
        if (options.mode == "--verify") {
            if (ReadFile(path) == text) continue;
            std::fprintf(stderr, "%s differs from the generated table\n", path.string().c_str());
            ok = false;
        } else if (!(std::ofstream(path, std::ios::binary) << text)) {
            std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
            ok = false;
        }
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ReadOptions(argc, argv, options)) return Usage();
    const auto start = std::chrono::steady_clock::now();
    const std::vector<game::LevelEntry> levels =
        levelgen::GenerateLevels(options.seed, options.threads);
    if (!Proven(levels)) return 1;
    const bool delivered = Deliver(options, levels);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fprintf(stderr, "%zu levels, seed %llu, %d threads, %.2f s\n", levels.size(),
                 static_cast<unsigned long long>(options.seed), options.threads, seconds);
    return delivered ? 0 : 1;
}
