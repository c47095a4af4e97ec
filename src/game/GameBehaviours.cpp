#include "game/GameBehaviours.h"

#include "platform/headless/ScriptRunner.h"

namespace game {

void RegisterGameBehaviours() {}

void RegisterRunnerCommands(hf::ScriptRunner&) {}

}  // namespace game
