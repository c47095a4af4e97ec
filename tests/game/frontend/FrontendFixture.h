// The front end's scenes as shipped, over stand-in images: a test stages the
// real scene files into its asset folder, with a placeholder for every image
// they name, and drives them with taps at their controls.
#pragma once

#include <string>

#include "../GameFixture.h"
#include "game/frontend/SoundSetting.h"
#include "platform/core/Error.h"

namespace game::test {

class FrontendFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StageShippedFile(root_ / "assets", "scenes/Menu.scene");
        StageShippedFile(root_ / "assets", "scenes/Level.scene");
        WritePlaceholder(root_ / "assets", kSoundOffSprite);
        WriteScene("MainGame", "object PlayRoot\n");
    }

    bool Shown(const std::string& path) { return At(path).ActiveInHierarchy(); }
    const std::string& TextOf(const std::string& path) { return At(path).GetText()->text; }
    std::string SceneName() const { return engine_->CurrentScene().Name(); }

    // A press and release at the centre of a canvas element, one frame each.
    void Tap(const std::string& path, float dt = kDt) {
        hf::Vec3 p = At(path).WorldPosition();
        Push(hf::InputEvent::Kind::FingerDown, p.x, p.y);
        Frames(1, dt);
        Push(hf::InputEvent::Kind::FingerUp, p.x, p.y);
        Frames(1, dt);
    }
    void Escape() {
        Push(hf::InputEvent::Kind::EscapeDown, 0, 0);
        Frames(1, kDt);
    }
    void Wait(float seconds) { Frames(static_cast<int>(seconds / kDt + 0.5f), kDt); }

    template <class T>
    T& Controller(const std::string& path) {
        return *At(path).GetBehaviour<T>();
    }

    static constexpr float kDt = 0.05f;
};

}  // namespace game::test
