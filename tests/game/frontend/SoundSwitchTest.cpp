// The sound switch of the menu and of level selection as shipped: its icon,
// the store, the setting read at boot, the help panel, and its place beside
// the other buttons on every screen shape.
#include "FrontendFixture.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/scene/Resources.h"

namespace game {
namespace {

struct SceneSwitch {
    const char* scene;
    const char* path;
};
constexpr SceneSwitch kSwitches[] = {{"Menu", MenuScript::kSoundButton},
                                     {"Level", LevelScript::kSoundButton}};

class SoundSwitchTest : public test::FrontendFixture {
protected:
    void Open(const char* scene) {
        Start(scene);
        Frames(1, kDt);
    }
    void ExpectShowing(const std::string& path, bool on) {
        const hf::UiImage& image = *At(path).GetImage();
        EXPECT_EQ(image.spritePath, on ? kSoundOnSprite : kSoundOffSprite) << path;
        EXPECT_EQ(image.sprite->Path(), image.spritePath) << path;
        EXPECT_EQ(engine_->GetAudio().Enabled(), on) << path;
    }
    // Every button of the scene, found through the whole tree.
    static void CollectButtons(hf::Object& o, std::vector<hf::Object*>& out) {
        if (o.GetButton()) out.push_back(&o);
        for (int i = 0; i < o.ChildCount(); ++i) CollectButtons(*o.Child(i), out);
    }
};

TEST_F(SoundSwitchTest, ATapTurnsSoundOffOrOnAndTheStoreKeepsIt) {
    for (const SceneSwitch& s : kSwitches) {
        SCOPED_TRACE(s.scene);
        Open(s.scene);
        ExpectShowing(s.path, true);
        Tap(s.path);
        ExpectShowing(s.path, false);
        EXPECT_EQ(engine_->GetPrefs().GetInt(kSoundOffKey), 1);
        const size_t heard = Heard().size();
        Tap(s.path);
        ExpectShowing(s.path, true);
        EXPECT_EQ(engine_->GetPrefs().GetInt(kSoundOffKey), 0);
        EXPECT_EQ(Heard().size(), heard + 1) << "the tap that turns it on";
    }
}

TEST_F(SoundSwitchTest, TheStoredValueDecidesAtBoot) {
    Open("Menu");
    for (auto [stored, on] : {std::pair{0, true}, {1, false}, {7, false}, {-1, false}}) {
        engine_->GetPrefs().SetInt(kSoundOffKey, stored);
        ApplyStoredSoundSetting(*engine_);
        EXPECT_EQ(engine_->GetAudio().Enabled(), on) << stored;
    }
}

TEST_F(SoundSwitchTest, WhileTheHelpIsOpenATapOnTheSwitchOnlyClosesIt) {
    Open("Menu");
    Tap("MenuPanel/Canvas/PbHelp");
    Wait(1.6f);
    Tap(MenuScript::kSoundButton);
    EXPECT_FALSE(Shown("MenuPanel/Canvas/HelpEn"));
    ExpectShowing(MenuScript::kSoundButton, true);
}

TEST_F(SoundSwitchTest, TheSwitchStaysOnScreenAndCoversNoOtherButton) {
    for (hf::ScreenSize screen :
         {hf::ScreenSize{1080, 2340}, {1080, 1920}, {720, 1280}, {1536, 2048}, {1170, 2532}}) {
        backend_.SetScreenSize(screen);
        for (const SceneSwitch& s : kSwitches) {
            SCOPED_TRACE(std::string(s.scene) + " " + std::to_string(screen.width) + "x" +
                         std::to_string(screen.height));
            Open(s.scene);
            const hf::Rect mine = hf::DrawListBuilder::ScreenRectOf(At(s.path));
            EXPECT_GE(mine.x, 0);
            EXPECT_GE(mine.y, 0);
            EXPECT_LE(mine.x + mine.w, screen.width);
            EXPECT_LE(mine.y + mine.h, screen.height);
            std::vector<hf::Object*> buttons;
            for (int i = 0; i < engine_->CurrentScene().RootCount(); ++i)
                CollectButtons(*engine_->CurrentScene().Root(i), buttons);
            for (hf::Object* other : buttons) {
                if (other == &At(s.path)) continue;
                const hf::Rect r = hf::DrawListBuilder::ScreenRectOf(*other);
                const bool apart = r.x >= mine.x + mine.w || mine.x >= r.x + r.w ||
                                   r.y >= mine.y + mine.h || mine.y >= r.y + r.h;
                EXPECT_TRUE(apart) << other->Name();
            }
        }
    }
}

}  // namespace
}  // namespace game
