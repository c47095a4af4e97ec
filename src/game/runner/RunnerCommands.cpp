// The game's scenario commands, in a file of their own so that a program
// without the runner (the browser's) links none of it.
#include "game/GameBehaviours.h"
#include "game/runner/LevelCommand.h"
#include "platform/runner/ScriptRunner.h"

namespace game {

void RegisterRunnerCommands(hf::ScriptRunner& runner) {
    runner.AddCommand("level", 2, 2, RunLevelCommand);
}

}  // namespace game
