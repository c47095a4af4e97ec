// The navigation state: the values that carry the player's choices, the
// unlocked level and the advertising requests from one scene to the next.
// Process-wide and never persisted; the game sets them once, at process
// start, and never resets them. Each controller names its share under its
// own class (MenuScript::SelDiff, LevelScript::RunMaxLevel,
// StartScript::BannerViewCloseFlag); all of them live in this one struct, so
// that Reset() gives a fresh process's values to every one, new ones included.
#pragma once

#include <string>

namespace game {

struct NavigationState {
    static constexpr int kRecordSlots = 500;

    // MenuScript's: the selected difficulty, level index and level-selection page.
    int SelDiff = 0;
    int SelLevel = 0;
    int SelPage = 0;
    // The day of the daily puzzle in play (YYYYMMDD), fixed when it was opened;
    // 0 while the selection is a built-in level.
    int DailyDate = 0;
    // The date a script has the game see (YYYYMMDD, the runner's "today"); 0: the device's.
    int ScriptToday = 0;

    // LevelScript's: the unlocked level and best times of the difficulty read last.
    int RunMaxLevel = 0;
    float RecordTime[kRecordSlots] = {};

    // StartScript's: the display language and the one-shot advertising requests.
    std::string Langauge;
    bool InterstitialShowFlag = false;
    bool InterstitialReloadFlag = false;
    bool BannerViewReloadFlag = false;
    bool BannerViewCloseFlag = false;

    // For a test that plays a new process; the game never calls it.
    void Reset() { *this = NavigationState{}; }
};

// The process's one navigation state.
inline NavigationState navigationState;

}  // namespace game
