#include <gtest/gtest.h>

#include "game/frontend/LevelScript.h"
#include "game/frontend/MenuScript.h"
#include "game/frontend/StartScript.h"

namespace game {
namespace {

// Every controller's name reaches the one state, so one reset clears them all.
TEST(NavigationState, ResetGivesEveryControllersShareAFreshProcesssValues) {
    MenuScript::SelDiff = MenuScript::SelLevel = MenuScript::SelPage = 3;
    LevelScript::RunMaxLevel = 9;
    LevelScript::RecordTime[499] = 12.5f;
    StartScript::Langauge = "Chinese";
    StartScript::InterstitialShowFlag = StartScript::InterstitialReloadFlag = true;
    StartScript::BannerViewReloadFlag = StartScript::BannerViewCloseFlag = true;
    EXPECT_EQ(navigationState.SelPage, 3);
    EXPECT_EQ(navigationState.RecordTime[499], 12.5f);

    navigationState.Reset();

    EXPECT_EQ(MenuScript::SelDiff + MenuScript::SelLevel + MenuScript::SelPage, 0);
    EXPECT_EQ(LevelScript::RunMaxLevel, 0);
    EXPECT_EQ(LevelScript::RecordTime[499], 0);
    EXPECT_EQ(StartScript::Langauge, "");
    EXPECT_FALSE(StartScript::InterstitialShowFlag || StartScript::InterstitialReloadFlag);
    EXPECT_FALSE(StartScript::BannerViewReloadFlag || StartScript::BannerViewCloseFlag);
}

}  // namespace
}  // namespace game
