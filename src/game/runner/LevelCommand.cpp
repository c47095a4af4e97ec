/*
 * Starts a level from a script. Both words are checked before any state changes, so a rejected
 * command leaves the game as it was. The selection then goes into MenuScript's statics, which
 * PlayScript::Start copies once "MainGame" runs.
 */
#include "game/runner/LevelCommand.h"

#include "game/daily/OpenDaily.h"
#include "game/frontend/LevelScript.h"
#include "game/frontend/MenuScript.h"
#include "game/frontend/StartScript.h"
#include "game/level/LevelTables.h"
#include "platform/core/Engine.h"
#include "platform/text/Numbers.h"

namespace game {
namespace {

// The whole word as a decimal int within [0, limit), or -1.
int IndexIn(const std::string& word, int limit) {
    // -1 can mark failure because no valid index is negative.
    int value = -1;
    if (!hf::ParseInt(word, value)) return -1;
    return value >= 0 && value < limit ? value : -1;
}

// The boot controller, kept across scenes, or nullptr where the boot scene has none.
StartScript* BootController(hf::Engine& engine) {
    std::vector<hf::Behaviour*> behaviours;
    engine.CurrentScene().CollectBehaviours(behaviours);
    for (hf::Behaviour* b : behaviours)
        if (auto* boot = dynamic_cast<StartScript*>(b)) return boot;
    return nullptr;
}

}  // namespace

void GiveUpBootSwitch(hf::Engine& engine) {
    // Does nothing where the scene has no boot controller.
    if (StartScript* boot = BootController(engine)) boot->GiveUpBootSwitch();
}

std::string RunLevelCommand(hf::Engine& engine, const std::vector<std::string>& args) {
    const int diff = IndexIn(args[0], kDifficulties);
    if (diff < 0) return "level: difficulty '" + args[0] + "' is not 0 or 1";
    // Looked up only after `diff` has passed, since it indexes the table.
    const int level = IndexIn(args[1], MenuScript::MaxSubLevel[diff]);
    if (level < 0)
        return "level: level index '" + args[1] + "' is not 0 to " +
               std::to_string(MenuScript::MaxSubLevel[diff] - 1);
    LevelScript::ReadRecord(engine.GetPrefs(), diff);
    MenuScript::SelDiff = diff;
    // Whole division: with 20 cells to a page, level 45 would be on page 2, counted from 0.
    MenuScript::SelPage = level / LevelScript::CellMax;
    MenuScript::SelLevel = level;
    // A daily puzzle still selected would make DefinitionOf ignore the level index.
    LeaveDailyPuzzle();
    GiveUpBootSwitch(engine);
    engine.LoadScene("MainGame");
    return {};
}

}  // namespace game
