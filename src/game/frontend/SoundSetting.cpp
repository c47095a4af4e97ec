#include "game/frontend/SoundSetting.h"

#include "game/frontend/SceneObjects.h"
#include "platform/Engine.h"
#include "platform/Object.h"

namespace game {

void ApplyStoredSoundSetting(hf::Engine& engine) {
    engine.GetAudio().SetEnabled(engine.GetPrefs().GetInt(kSoundOffKey) == 0);
}

void ToggleSound(hf::Engine& engine) {
    const bool on = !engine.GetAudio().Enabled();
    engine.GetAudio().SetEnabled(on);
    engine.GetPrefs().SetInt(kSoundOffKey, on ? 0 : 1);
}

void ShowSoundState(const hf::Behaviour& controller, const std::string& path) {
    const bool on = controller.GetEngine().GetAudio().Enabled();
    RequiredObject(controller, path + "/On").SetActive(on);
    RequiredObject(controller, path + "/Off").SetActive(!on);
}

}  // namespace game
