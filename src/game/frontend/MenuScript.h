// The main menu's controller ("Menu"). The class also names the navigation
// state's selection (NavigationState.h) and the level count of each difficulty.
#pragma once

#include "game/frontend/NavigationState.h"
#include "game/level/LevelTables.h"
#include "platform/core/Behaviour.h"

namespace hf {
class Object;
}

namespace game {

class MenuScript : public hf::Behaviour {
public:
    inline static int& SelDiff = navigationState.SelDiff;
    inline static int& SelLevel = navigationState.SelLevel;
    inline static int& SelPage = navigationState.SelPage;
    // By difficulty; the third entry belongs to no difficulty the game has.
    static constexpr int MaxSubLevel[3] = {kLevelsPerDifficulty, kLevelsPerDifficulty, 100};

    static constexpr int kMenuPage = 0;
    static constexpr int kHelpPage = 80;
    static constexpr float kButtonLock = 1.5f;
    static constexpr float kHelpCloseLock = 0.5f;
    static constexpr const char* kSoundButton = "MenuPanel/Canvas/PbSound";
    static constexpr const char* kDailyStreak = "MenuPanel/Canvas/PbDaily/Streak";
    // The streak the daily button shows from.
    static constexpr int kStreakShownFrom = 2;

    float KeyBusyTime = 0;
    int MainPage = kMenuPage;
    hf::Object* HelpDialog = nullptr;

    void Start() override;
    void Update() override;
    void OnGui() override;
    // Its button lock only tells taps apart; the rest follows input.
    double SecondsUntilChange() const override { return kNoChange; }
    void RegisterHandlers(hf::HandlerTable& table) override;

    // Each returns whether it acted: a press inside the button lock or over the help does nothing.
    bool OnButtonPlay(int rei);
    bool OnButtonHelp();
    // The daily puzzle's button (MenuDaily.cpp): today's puzzle, straight into the play scene.
    bool OnButtonDaily();
    // The sound switch (SoundSetting.h).
    bool OnButtonSound();

private:
    bool ButtonsLocked() const { return MainPage != kMenuPage || KeyBusyTime > 0; }
    void ShowTitleAndChooseHelp();
    void ShowDailyStreak();
};

}  // namespace game
