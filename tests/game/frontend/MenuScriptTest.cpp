// The main menu as shipped: title and help by display language, the play and
// help buttons with their locks, and the Escape key.
#include "FrontendFixture.h"
#include "game/daily/Today.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/store/Prefs.h"

namespace game {
namespace {

constexpr const char* kTitleEn = "MenuPanel/Canvas/TitleEn";
constexpr const char* kTitleZh = "MenuPanel/Canvas/TitleZh";
constexpr const char* kHelpEn = "MenuPanel/Canvas/HelpEn";
constexpr const char* kHelpZh = "MenuPanel/Canvas/HelpZh";
constexpr const char* kPlay0 = "MenuPanel/Canvas/PbPlay0";
constexpr const char* kPlay1 = "MenuPanel/Canvas/PbPlay1";
constexpr const char* kHelp = "MenuPanel/Canvas/PbHelp";
constexpr const char* kDaily = "MenuPanel/Canvas/PbDaily";
constexpr const char* kStreak = "MenuPanel/Canvas/PbDaily/Streak";

class MenuScriptTest : public test::FrontendFixture {
protected:
    MenuScript& Menu() { return Controller<MenuScript>("MenuControl"); }
    void OpenMenu() {
        Start("Menu");
        Frames(1, kDt);
    }
};

TEST_F(MenuScriptTest, TitleAndHelpFollowTheDisplayLanguage) {
    const std::pair<const char*, bool> cases[] = {
        {"Chinese", true}, {"English", false}, {"Japanese", false}, {"", false}};
    for (auto [language, chinese] : cases) {
        StartScript::Langauge = language;
        OpenMenu();
        EXPECT_EQ(Shown(kTitleZh), chinese) << language;
        EXPECT_EQ(Shown(kTitleEn), !chinese) << language;
        EXPECT_FALSE(Shown(kHelpEn) || Shown(kHelpZh)) << language;
        Tap(kHelp);
        EXPECT_EQ(Menu().MainPage, MenuScript::kHelpPage) << language;
        EXPECT_EQ(Shown(kHelpZh), chinese) << language;
        EXPECT_EQ(Shown(kHelpEn), !chinese) << language;
    }
}

TEST_F(MenuScriptTest, StartAsksForBothReloadsAndNoShow) {
    OpenMenu();
    EXPECT_TRUE(StartScript::BannerViewReloadFlag);
    EXPECT_TRUE(StartScript::InterstitialReloadFlag);
    EXPECT_FALSE(StartScript::InterstitialShowFlag);
    EXPECT_EQ(Menu().MainPage, MenuScript::kMenuPage);
}

TEST_F(MenuScriptTest, PlayKeepsTheSelectionForTheSameDifficultyAndClearsItForTheOther) {
    struct Case {
        int selected, pressed;
        bool keeps;
    };
    const Case cases[] = {{0, 0, true}, {0, 1, false}, {1, 1, true}, {1, 0, false}};
    for (const Case& c : cases) {
        MenuScript::SelDiff = c.selected;
        MenuScript::SelLevel = 47;
        MenuScript::SelPage = 2;
        StartScript::InterstitialShowFlag = false;
        OpenMenu();
        Tap(c.pressed == 0 ? kPlay0 : kPlay1);
        EXPECT_EQ(SceneName(), "Level");
        EXPECT_EQ(MenuScript::SelDiff, c.pressed);
        EXPECT_EQ(MenuScript::SelLevel, c.keeps ? 47 : 0) << c.selected << "->" << c.pressed;
        EXPECT_EQ(MenuScript::SelPage, c.keeps ? 2 : 0) << c.selected << "->" << c.pressed;
        EXPECT_TRUE(StartScript::InterstitialShowFlag);
    }
}

TEST_F(MenuScriptTest, APressActsOnceUntilItsLockRunsOut) {
    OpenMenu();
    Menu().OnButtonPlay(1);
    Menu().OnButtonPlay(0);
    Menu().OnButtonHelp();
    EXPECT_EQ(MenuScript::SelDiff, 1);
    EXPECT_EQ(Menu().MainPage, MenuScript::kMenuPage);
    EXPECT_FLOAT_EQ(Menu().KeyBusyTime, MenuScript::kButtonLock);
    Frames(1, kDt);
    EXPECT_EQ(SceneName(), "Level");
}

TEST_F(MenuScriptTest, HelpSwallowsThePlayPressThatClosesIt) {
    OpenMenu();
    Tap(kHelp);
    ASSERT_TRUE(Shown(kHelpEn));
    Wait(1.6f);
    Tap(kPlay1);
    EXPECT_FALSE(Shown(kHelpEn));
    EXPECT_EQ(Menu().MainPage, MenuScript::kMenuPage);
    EXPECT_EQ(SceneName(), "Menu");
    EXPECT_EQ(MenuScript::SelDiff, 0);
    EXPECT_FALSE(StartScript::InterstitialShowFlag);
}

TEST_F(MenuScriptTest, ClosingTheHelpLocksTheButtonsForHalfASecondOnce) {
    OpenMenu();
    Tap(kHelp);
    Wait(1.6f);
    Push(hf::InputEvent::Kind::FingerDown, 10, 10);
    Frames(1, kDt);  // both GUI passes see the press; only the first closes
    EXPECT_FLOAT_EQ(Menu().KeyBusyTime, MenuScript::kHelpCloseLock);
    Push(hf::InputEvent::Kind::FingerUp, 10, 10);
    Wait(0.3f);
    Tap(kHelp);
    EXPECT_FALSE(Shown(kHelpEn));
    Wait(0.2f);
    Tap(kHelp);
    EXPECT_TRUE(Shown(kHelpEn));
}

// The daily button goes straight to the play scene with today's date as the
// day in play; a play button afterwards gives the built-in selection back.
TEST_F(MenuScriptTest, DailyOpensTodaysPuzzleAndAPlayButtonLeavesIt) {
    SetToday(ParseDate("2027-03-14"));
    OpenMenu();
    Tap(kDaily);
    EXPECT_EQ(SceneName(), "MainGame");
    EXPECT_EQ(navigationState.DailyDate, 20270314);
    EXPECT_FALSE(StartScript::InterstitialShowFlag) << "the interstitial is for level selection";
    OpenMenu();
    Tap(kPlay0);
    EXPECT_EQ(SceneName(), "Level");
    EXPECT_EQ(navigationState.DailyDate, 0);
}

TEST_F(MenuScriptTest, TheDailyButtonShowsAStreakOfTwoOrMoreInTheDisplayLanguage) {
    SetToday(ParseDate("2027-03-14"));
    struct Case {
        int streak, last;
        const char* language;
        const char* shown;  // nullptr: hidden
    };
    const Case cases[] = {
        {0, 0, "English", nullptr},
        {1, 20270314, "English", nullptr},
        {2, 20270314, "English", "2 days in a row"},
        {5, 20270313, "Chinese", "连续 5 天"},
        {5, 20270312, "English", nullptr},  // a day missed
    };
    for (const Case& c : cases) {
        engine_.reset();  // the store's folder is then free for this case's records
        {
            hf::Prefs store(root_ / "data", hf::PosixFiles());
            store.SetInt("DailyStreak", c.streak);
            store.SetInt("DailyLast", c.last);
        }
        StartScript::Langauge = c.language;
        OpenMenu();
        EXPECT_EQ(Shown(kStreak), c.shown != nullptr) << c.streak << " " << c.last;
        if (c.shown) EXPECT_EQ(TextOf(kStreak), c.shown);
    }
}

TEST_F(MenuScriptTest, EscapeQuitsFromTheMenuAndFromTheHelp) {
    OpenMenu();
    Escape();
    EXPECT_TRUE(engine_->QuitRequested());
    OpenMenu();
    Tap(kHelp);
    Escape();
    EXPECT_TRUE(engine_->QuitRequested());
}

}  // namespace
}  // namespace game
