#include "game/frontend/SoundSetting.h"

#include "game/frontend/SceneObjects.h"
#include "platform/core/Engine.h"
#include "platform/core/Error.h"
#include "platform/scene/Object.h"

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
    hf::Engine& engine = controller.GetEngine();
    hf::UiImage* image = RequiredObject(controller, path).GetImage();
    if (!image)
        HF_FATAL("scene \"" + engine.CurrentScene().Name() + "\": \"" + path + "\" has no image");
    image->spritePath = engine.GetAudio().Enabled() ? kSoundOnSprite : kSoundOffSprite;
    image->sprite = &engine.GetResources().LoadSprite(image->spritePath);
}

}  // namespace game
