// The game's scenario commands, in a file of their own so that a program
// without the runner (the browser's) links none of it.
#include "game/GameBehaviours.h"
#include "game/runner/DailyCommands.h"
#include "game/runner/LevelCommand.h"
#include "platform/runner/ScriptRunner.h"

namespace game {

void RegisterRunnerCommands(hf::ScriptRunner& runner) {
    runner.AddCommand("level", 2, 2, RunLevelCommand);
    runner.AddCommand("today", 1, 1, RunTodayCommand);
    runner.AddCommand("daily", 0, 0, RunDailyCommand);
}

}  // namespace game
