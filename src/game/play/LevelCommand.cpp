/*
 * Turns two words into a difficulty and a level index and starts that level; the shared menu
 * selection is written only after both pass, so a refused command leaves it unchanged.
 */
#include "game/play/LevelCommand.h"

#include "game/frontend/MenuScript.h"
#include "platform/Engine.h"
#include "platform/Numbers.h"

namespace game {
namespace {

constexpr int kDifficulties = 2;

// The whole word as a decimal int within [0, limit), or -1.
int IndexIn(const std::string& word, int limit) {
    int value = -1;
    if (!hf::ParseInt(word, value)) return -1;
    return value >= 0 && value < limit ? value : -1;
}

}  // namespace

std::string RunLevelCommand(hf::Engine& engine, const std::vector<std::string>& args) {
    const int diff = IndexIn(args[0], kDifficulties);
    if (diff < 0) return "level: difficulty '" + args[0] + "' is not 0 or 1";
    // The difficulty is checked first because it indexes this table; with a limit of 30, "29"
    // passes and "30" gives -1.
    const int level = IndexIn(args[1], MenuScript::MaxSubLevel[diff]);
    if (level < 0)
        return "level: level index '" + args[1] + "' is not 0 to " +
               std::to_string(MenuScript::MaxSubLevel[diff] - 1);
    MenuScript::SelDiff = diff;
    MenuScript::SelLevel = level;
    engine.LoadScene("MainGame");
    return {};
}

}  // namespace game
