#include "game/frontend/SceneObjects.h"

#include "platform/core/Engine.h"
#include "platform/core/Error.h"
#include "platform/scene/Object.h"

namespace game {

hf::Object& RequiredObject(const hf::Behaviour& controller, const std::string& path) {
    const hf::Scene& scene = controller.GetEngine().CurrentScene();
    hf::Object* found = scene.Find(path);
    if (!found) HF_FATAL("scene \"" + scene.Name() + "\" has no object \"" + path + "\"");
    return *found;
}

hf::UiText& RequiredText(const hf::Behaviour& controller, const std::string& path) {
    hf::UiText* text = RequiredObject(controller, path).GetText();
    if (!text) {
        const std::string& scene = controller.GetEngine().CurrentScene().Name();
        HF_FATAL("scene \"" + scene + "\": \"" + path + "\" has no text");
    }
    return *text;
}

}  // namespace game
