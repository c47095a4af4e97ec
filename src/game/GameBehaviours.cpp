#include "game/GameBehaviours.h"

#include "game/frontend/StartScript.h"
#include "platform/Behaviour.h"
#include "platform/headless/ScriptRunner.h"

namespace game {

void RegisterGameBehaviours() {
    auto& registry = hf::BehaviourRegistry::Global();
    registry.Register<StartScript>("StartScript");
}

void RegisterRunnerCommands(hf::ScriptRunner&) {}

}  // namespace game
