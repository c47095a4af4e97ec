// The front end's scenes as shipped, over stand-in images: a test stages the
// real scene files into its asset folder, with a placeholder for every image
// they name, and drives them with taps at their controls.
#pragma once

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "../../platform/EngineFixture.h"
#include "game/GameBehaviours.h"
#include "game/frontend/LevelScript.h"
#include "game/frontend/MenuScript.h"
#include "game/frontend/StartScript.h"
#include "platform/Error.h"
#include "platform/Object.h"
#include "platform/Resources.h"

namespace game::test {

class FrontendFixture : public hf::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterGameBehaviours();
        ResetNavigationState();
        StageScene("Menu");
        StageScene("Level");
        WriteScene("MainGame", "object PlayRoot\n");
    }

    // The process-wide values as a fresh process has them.
    static void ResetNavigationState() {
        MenuScript::SelDiff = MenuScript::SelLevel = MenuScript::SelPage = 0;
        LevelScript::RunMaxLevel = 0;
        for (float& t : LevelScript::RecordTime) t = 0;
        StartScript::Langauge = "English";
        StartScript::InterstitialShowFlag = StartScript::InterstitialReloadFlag = false;
        StartScript::BannerViewReloadFlag = StartScript::BannerViewCloseFlag = false;
    }

    void StageScene(const std::string& name) {
        std::ifstream in(hf::Resources::DefaultAssetDir() / "scenes" / (name + ".scene"));
        std::stringstream text;
        text << in.rdbuf();
        ASSERT_FALSE(text.str().empty()) << name;
        WriteScene(name, text.str());
        static const std::regex image(R"(path=(\S+))");
        std::string s = text.str();
        for (std::sregex_iterator it(s.begin(), s.end(), image), end; it != end; ++it)
            hf::test::WritePng(root_ / "assets" / ((*it)[1].str() + ".png"));
    }

    hf::Object& At(const std::string& path) {
        hf::Object* o = engine_->CurrentScene().Find(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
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
