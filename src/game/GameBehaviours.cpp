#include "game/GameBehaviours.h"

#include "game/effects/DrawLineProc.h"
#include "game/effects/FinalLightRotate.h"
#include "game/effects/MoonToMove.h"
#include "game/frontend/LanguageTitle.h"
#include "game/frontend/LevelScript.h"
#include "game/frontend/MenuScript.h"
#include "game/frontend/StartScript.h"
#include "game/play/PlayScript.h"
#include "game/sound/GameSounds.h"
#include "platform/core/Behaviour.h"

namespace game {

void RegisterGameBehaviours() {
    auto& registry = hf::BehaviourRegistry::Global();
    registry.Register<StartScript>("StartScript");
    registry.Register<MenuScript>("MenuScript");
    registry.Register<LevelScript>("LevelScript");
    registry.Register<LanguageTitle>("LanguageTitle");
    registry.Register<FinalLightRotate>("FinalLightRotate");
    registry.Register<MoonToMove>("MoonToMove");
    registry.Register<DrawLineProc>("DrawLineProc");
    registry.Register<PlayScript>("PlayScript");
    sounds::RegisterGameSounds();
}

}  // namespace game
