#include <cstdio>
#include <fstream>

#include "Commands.h"

namespace levels {
namespace {

void Report(const std::vector<game::LevelFault>& faults) {
    for (const game::LevelFault& fault : faults) {
        std::printf("%s: %s\n", fault.where.c_str(), fault.what.c_str());
    }
}

}  // namespace

int CheckLevels(const std::optional<std::string>& path) {
    LevelFile file;
    if (!path) {
        file.levels = game::BuiltInLevels();
    } else {
        std::ifstream in(*path);
        if (!in) {
            std::fprintf(stderr, "cannot read %s\n", path->c_str());
            return 1;
        }
        file = ReadLevelFile(in);
    }
    Report(file.faults);
    const std::vector<game::LevelFault> faults = game::CheckLevelSet(file.levels);
    Report(faults);
    const size_t count = file.faults.size() + faults.size();
    std::printf("%zu levels checked, %zu faults\n", file.levels.size(), count);
    return count == 0 ? 0 : 1;
}

}  // namespace levels
