#include <cstdio>

#include "Commands.h"
#include "LevelDrawing.h"
#include "game/level/DefinitionFormat.h"
#include "game/level/LevelSolver.h"

namespace levels {
namespace {

constexpr uint64_t kMostSolutions = 1000000;  // counting stops here

// False, with the message, for a definition that breaks the format.
bool KeepsFormat(const NamedLevel& level) {
    const std::string error = game::ReadDefinitionParts(level.definition).error;
    if (error.empty()) return true;
    std::fprintf(stderr, "%s breaks the format: definition %s\n", level.name.c_str(),
                 error.c_str());
    return false;
}

}  // namespace

int SolveLevel(const NamedLevel& level) {
    if (!KeepsFormat(level)) return 1;
    const game::LevelModel model = game::ReadLevelModel(level.definition);
    const game::SolveResult result = game::CountSolutions(model, kMostSolutions);
    const char* more = result.solutions == kMostSolutions ? "at least " : "";
    std::printf("%s: %s%llu solution%s\n", level.name.c_str(), more,
                static_cast<unsigned long long>(result.solutions),
                result.solutions == 1 ? "" : "s");
    if (result.solutions > 0) std::printf("%s", DrawBoard(model, result.firstSolution).c_str());
    return 0;
}

int PrintAndSolveLevel(const NamedLevel& level) {
    std::printf("%s\n", level.definition.c_str());
    return SolveLevel(level);
}

int ShowLevel(const NamedLevel& level) {
    if (!KeepsFormat(level)) return 1;
    const game::LevelModel model = game::ReadLevelModel(level.definition);
    std::printf("%s\nboard:\n%stray:\n%s", level.name.c_str(), DrawBoard(model, {}).c_str(),
                DrawTray(model).c_str());
    return 0;
}

}  // namespace levels
