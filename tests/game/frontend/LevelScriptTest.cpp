// Level selection as shipped: the grid's cell states for the records in the
// store, the caption and best times, the page buttons, the cell choice and the
// ways back to the menu.
#include <fstream>
#include <limits>
#include <sstream>

#include "FrontendFixture.h"
#include "platform/render/DrawListBuilder.h"
#include "support/BuildFault.h"
#include "support/ExpectNear.h"
#include "support/RectOverlap.h"

namespace game {
namespace {

constexpr const char* kGui = "GuiPanel/MenuPanel/Canvas/";

std::string Cell(int i, const char* part = "") {
    std::string path = "GuiPanel/CellPanel/Canvas/Cell" + std::to_string(i);
    return *part ? path + "/" + part : path;
}

enum class CellState { Completed, Current, Locked };

class LevelScriptTest : public test::FrontendFixture {
protected:
    LevelScript& Level() { return Controller<LevelScript>("LevelControl"); }
    // Opens level selection with the store as `prepare` leaves it; the first frame fills the grid.
    template <class Prepare>
    void OpenLevel(Prepare prepare) {
        Start("Level");
        prepare(engine_->GetPrefs());
        Frames(1, kDt);
    }
    void OpenLevel() {
        OpenLevel([](hf::Prefs&) {});
    }

    CellState StateOf(int i) {
        bool done = Shown(Cell(i, "PbCell0")), current = Shown(Cell(i, "PbCell1"));
        bool locked = Shown(Cell(i, "PbCell2"));
        EXPECT_EQ(done + current + locked, 1) << "cell " << i;
        return done ? CellState::Completed : current ? CellState::Current : CellState::Locked;
    }
    void ExpectCell(int i, CellState state, const std::string& name, const std::string& time) {
        EXPECT_EQ(StateOf(i), state) << "cell " << i;
        EXPECT_EQ(TextOf(Cell(i, "NameText")), name) << "cell " << i;
        EXPECT_EQ(TextOf(Cell(i, "ValueText")), time) << "cell " << i;
    }
    std::string Caption() { return TextOf(std::string(kGui) + "LevelRangeText"); }
};

TEST(LevelScriptBestTime, MinutesAndSecondsTruncatedAndPaddedToTwoDigits) {
    const std::pair<float, const char*> cases[] = {
        {187.9f, "03:07"}, {6000.0f, "100:00"}, {1.0f, "00:01"},
        {59.99f, "00:59"}, {60.0f, "01:00"},    {3599.5f, "59:59"},
    };
    for (auto [seconds, text] : cases)
        EXPECT_EQ(LevelScript::FormatBestTime(seconds), text) << seconds;
}

// A doctored store's absurd time keeps within its cell, no wider than the 100:00 of a long play.
TEST(LevelScriptBestTime, ATimeTooLongToShowIsShownAsTheLongestShown) {
    for (float seconds : {59999.0f, 59999.9f, 60000.0f, 1e9f, std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::infinity()})
        EXPECT_EQ(LevelScript::FormatBestTime(seconds), "999:59") << seconds;
}

TEST_F(LevelScriptTest, FreshStoreShowsTheFirstLevelCurrentAndTheRestLocked) {
    OpenLevel();
    EXPECT_EQ(log_, std::vector<std::string>{"SelDiff 0"});
    EXPECT_TRUE(StartScript::BannerViewReloadFlag);
    EXPECT_TRUE(Shown(std::string(kGui) + "EasyLevelImage"));
    EXPECT_FALSE(Shown(std::string(kGui) + "HardLevelImage"));
    EXPECT_EQ(Caption(), "Level 1-20");
    ExpectCell(0, CellState::Current, "1", "");
    for (int i = 1; i < LevelScript::CellMax; ++i) ExpectCell(i, CellState::Locked, "", "");
    EXPECT_EQ(Level().SelPageMax, 7);
    EXPECT_EQ(Level().RunStep, LevelScript::kIdleStep);
}

TEST_F(LevelScriptTest, SecondPageWithTwentyFiveCompletedShowsTheirTimes) {
    MenuScript::SelPage = 1;
    OpenLevel([](hf::Prefs& prefs) {
        prefs.SetInt("RunMaxLevel_0", 25);
        prefs.SetFloat("RecordTime_0_20", 187.9f);
        prefs.SetFloat("RecordTime_0_21", 6000.0f);
        prefs.SetFloat("RecordTime_0_22", 0.5f);
        prefs.SetFloat("RecordTime_0_23", -3.0f);
        prefs.SetFloat("RecordTime_1_24", 42.0f);
    });
    EXPECT_EQ(Caption(), "Level 21-40");
    ExpectCell(0, CellState::Completed, "21", "03:07");
    ExpectCell(1, CellState::Completed, "22", "100:00");
    ExpectCell(2, CellState::Completed, "23", "");
    ExpectCell(3, CellState::Completed, "24", "");
    ExpectCell(4, CellState::Completed, "25", "");
    ExpectCell(5, CellState::Current, "26", "");
    for (int i = 6; i < LevelScript::CellMax; ++i) ExpectCell(i, CellState::Locked, "", "");
    EXPECT_FLOAT_EQ(LevelScript::RecordTime[23], 0);
}

// A best time that is no finite positive number is none; one too long shows capped.
TEST_F(LevelScriptTest, StoredTimesThatAreNoNumberShowNothingAndHugeOnesShowCapped) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const std::pair<float, const char*> stored[] = {{std::numeric_limits<float>::quiet_NaN(), ""},
                                                    {kInf, ""},
                                                    {-kInf, ""},
                                                    {1e9f, "999:59"},
                                                    {std::numeric_limits<float>::max(), "999:59"}};
    OpenLevel([&](hf::Prefs& prefs) {
        prefs.SetInt("RunMaxLevel_0", 6);
        for (int i = 0; i < 5; ++i)
            prefs.SetFloat("RecordTime_0_" + std::to_string(i), stored[i].first);
    });
    for (int i = 0; i < 5; ++i) {
        ExpectCell(i, CellState::Completed, std::to_string(i + 1), stored[i].second);
        if (!*stored[i].second) EXPECT_EQ(LevelScript::RecordTime[i], 0) << i;
    }
}

TEST_F(LevelScriptTest, EveryLevelCompletedShowsNoCurrentCellOnAnyPage) {
    OpenLevel([](hf::Prefs& prefs) { prefs.SetInt("RunMaxLevel_0", 140); });
    for (int page = 0; page < 7; ++page) {
        EXPECT_EQ(Caption(),
                  "Level " + std::to_string(page * 20 + 1) + "-" + std::to_string(page * 20 + 20));
        for (int i = 0; i < LevelScript::CellMax; ++i)
            ExpectCell(i, CellState::Completed, std::to_string(page * 20 + i + 1), "");
        Level().OnButtonRight();
        Frames(3, kDt);
    }
}

TEST_F(LevelScriptTest, RecordsAreThoseOfTheSelectedDifficultyAndNegativesReadAsZero) {
    MenuScript::SelDiff = 1;
    LevelScript::RecordTime[7] = 33;  // left over from the difficulty read before
    OpenLevel([](hf::Prefs& prefs) {
        prefs.SetInt("RunMaxLevel_0", 30);
        prefs.SetInt("RunMaxLevel_1", -4);
        prefs.SetFloat("RecordTime_1_499", 9.0f);
    });
    EXPECT_EQ(log_, std::vector<std::string>{"SelDiff 1"});
    EXPECT_FALSE(Shown(std::string(kGui) + "EasyLevelImage"));
    EXPECT_TRUE(Shown(std::string(kGui) + "HardLevelImage"));
    EXPECT_EQ(LevelScript::RunMaxLevel, 0);
    EXPECT_FLOAT_EQ(LevelScript::RecordTime[7], 0);
    EXPECT_FLOAT_EQ(LevelScript::RecordTime[499], 9);
    ExpectCell(0, CellState::Current, "1", "");
}

// Another copy of the game saved into the store (a second browser tab): the grid
// shows the merged records a frame later, without leaving the scene.
TEST_F(LevelScriptTest, AnotherCopysSaveShowsInTheGridAtOnce) {
    OpenLevel([](hf::Prefs& prefs) {
        prefs.SetInt("RunMaxLevel_0", 2);
        prefs.SetFloat("RecordTime_0_0", 30);
    });
    hf::Prefs& prefs = engine_->GetPrefs();
    std::stringstream before;
    before << std::ifstream(prefs.StorePath()).rdbuf();
    std::ofstream(prefs.StorePath(), std::ios::trunc) << hf::EncodePrefs(
        {{{"RunMaxLevel_0", 3}}, {{"RecordTime_0_0", 30}, {"RecordTime_0_2", 75}}});
    prefs.MergeStoredChange(before.str());
    Frames(2, kDt);
    ExpectCell(0, CellState::Completed, "1", "00:30");
    ExpectCell(2, CellState::Completed, "3", "01:15");
    ExpectCell(3, CellState::Current, "4", "");
}

TEST_F(LevelScriptTest, APageBeyondThePageCountOpensThePageZeroGrid) {
    MenuScript::SelPage = 7;
    OpenLevel();
    EXPECT_EQ(Level().SelPage, 0);
    EXPECT_EQ(Caption(), "Level 1-20");
    EXPECT_EQ(MenuScript::SelPage, 7);
}

TEST_F(LevelScriptTest, PageButtonsMoveByOneOrThreeWithinTheBounds) {
    struct Case {
        int from;
        bool (LevelScript::*press)();
        int to;
    };
    const Case cases[] = {
        {5, &LevelScript::OnButtonRightFf, 6}, {2, &LevelScript::OnButtonLeftFw, 0},
        {1, &LevelScript::OnButtonRightFf, 4}, {3, &LevelScript::OnButtonLeftFw, 0},
        {3, &LevelScript::OnButtonRight, 4},   {3, &LevelScript::OnButtonLeft, 2},
        {6, &LevelScript::OnButtonRight, 6},   {0, &LevelScript::OnButtonLeft, 0},
    };
    for (const Case& c : cases) {
        MenuScript::SelPage = c.from;
        OpenLevel();
        (Level().*c.press)();
        EXPECT_EQ(Level().SelPage, c.to) << "from " << c.from;
        EXPECT_EQ(MenuScript::SelPage, c.to) << "from " << c.from;
        EXPECT_EQ(Level().RunStep, LevelScript::kFillStep) << "from " << c.from;
        Frames(1, kDt);
        EXPECT_EQ(Caption(),
                  "Level " + std::to_string(c.to * 20 + 1) + "-" + std::to_string(c.to * 20 + 20));
    }
}

TEST_F(LevelScriptTest, PageButtonsInTheSceneTurnThePageOnceATenthOfASecond) {
    OpenLevel();
    Tap(std::string(kGui) + "PbRightFf");
    EXPECT_EQ(Caption(), "Level 61-80");
    Wait(0.1f);
    Level().OnButtonLeft();
    Level().OnButtonLeft();
    EXPECT_EQ(Level().SelPage, 2);
    Frames(1, 0.1f);
    Level().OnButtonLeft();
    EXPECT_EQ(Level().SelPage, 1);
    Wait(0.1f);
    Tap(std::string(kGui) + "PbLeftFw");
    EXPECT_EQ(Caption(), "Level 1-20");
    Wait(0.1f);
    Tap(std::string(kGui) + "PbRight");
    EXPECT_EQ(Caption(), "Level 21-40");
}

// What a refused press leaves behind: no sound, no movement, only the log line of a locked cell.
TEST_F(LevelScriptTest, PressesTheRulesRefuseAreSilentAndStill) {
    OpenLevel();
    const hf::Object& padlock = At(Cell(6, "PbCell2/Padlock"));
    const hf::Vec3 rest = padlock.LocalPosition();
    log_.clear();
    Tap(Cell(6));
    EXPECT_EQ(log_, std::vector<std::string>{"sel locked!"});
    for (int i = 0; i < 8; ++i) {
        Frames(1, 0.025f);
        EXPECT_TRUE(hf::test::Near(padlock.LocalPosition(), rest, 0)) << "frame " << i;
    }
    EXPECT_GT(engine_->SecondsUntilChange(), 1) << "nothing moves on its own";
    EXPECT_TRUE(Heard().empty());
    Wait(0.5f);
    Tap(Cell(6));
    for (const char* button : {"PbRight", "PbExit"})  // within the half second after the cell
        Tap(std::string(kGui) + button);
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(Caption(), "Level 1-20");
    Wait(0.5f);
    Tap(std::string(kGui) + "PbRight");
    EXPECT_EQ(Heard(), std::vector<std::string>{hf::kButtonSound});
    EXPECT_EQ(Caption(), "Level 21-40");
}

TEST_F(LevelScriptTest, AnUnlockedCellStartsItsLevelAndALockedOneOnlyLogs) {
    MenuScript::SelPage = 2;
    MenuScript::SelLevel = 3;
    OpenLevel([](hf::Prefs& prefs) { prefs.SetInt("RunMaxLevel_0", 45); });
    log_.clear();
    Tap(Cell(6));
    EXPECT_EQ(log_, std::vector<std::string>{"sel locked!"});
    EXPECT_EQ(MenuScript::SelLevel, 3);
    Wait(0.3f);
    Tap(Cell(5));  // still within the half second after the locked cell
    EXPECT_EQ(SceneName(), "Level");
    Wait(0.2f);
    Tap(Cell(5));
    EXPECT_EQ(SceneName(), "MainGame");
    EXPECT_EQ(MenuScript::SelLevel, 45);
    EXPECT_EQ(MenuScript::SelPage, 2);
}

// One on-screen way out, the exit at the top left, held by the input lock; Escape is not.
TEST_F(LevelScriptTest, TheExitWaitsForTheLockButEscapeDoesNot) {
    OpenLevel();
    Tap(std::string(kGui) + "PbExit");
    EXPECT_EQ(Heard(), std::vector<std::string>{hf::kButtonSound});
    EXPECT_EQ(SceneName(), "Menu");
    OpenLevel();
    Level().OnButtonCell(3);
    Tap(std::string(kGui) + "PbExit");
    EXPECT_EQ(SceneName(), "Level");
    Escape();
    Frames(1, kDt);
    EXPECT_EQ(SceneName(), "Menu");
}

// From 9:21 to 3:4, the exit sits in the top left corner and overlaps no other control,
// caption or cell; no other control calls the way out.
TEST_F(LevelScriptTest, TheExitIsTheOnlyWayOutOnScreenAndKeepsClearOfEverythingElse) {
    for (hf::ScreenSize screen :
         {hf::ScreenSize{1080, 2520}, {1080, 2340}, {1080, 1920}, {1080, 1440}, {300, 650}}) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        backend_.SetScreenSize(screen);
        OpenLevel();
        const hf::Rect exit = hf::DrawListBuilder::ScreenRectOf(At(std::string(kGui) + "PbExit"));
        EXPECT_LT(exit.x + exit.w, screen.width / 3.0f);
        EXPECT_GT(exit.y, screen.height * 0.8f) << "near the top (y grows upward)";
        std::vector<const hf::Object*> others;
        for (const char* canvas : {"GuiPanel/MenuPanel/Canvas", "GuiPanel/CellPanel/Canvas"})
            for (int i = 0; i < At(canvas).ChildCount(); ++i) others.push_back(At(canvas).Child(i));
        for (const hf::Object* other : others) {
            if (other->Name() == "PbExit" || !other->ActiveSelf()) continue;
            EXPECT_FALSE(hf::test::Overlap(exit, hf::DrawListBuilder::ScreenRectOf(*other)))
                << other->Name();
            if (const hf::UiButton* button = other->GetButton())
                EXPECT_NE(button->handler, "OnButtonExit") << other->Name();
        }
    }
}

TEST_F(LevelScriptTest, AMissingSceneObjectIsABuildFaultNamingIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"Level", "GuiPanel/MenuPanel/Canvas/HardLevelImage"},
        {"Menu", "MenuPanel/Canvas/TitleZh"},
    };
    for (auto [scene, missing] : cases) {
        WriteScene(scene, std::string("object Control\n  behaviour ") + scene + "Script\n");
        Start(scene);
        try {
            Frames(1, kDt);
            ADD_FAILURE() << scene << " started without " << missing;
        } catch (const hf::test::BuildFault& fault) {
            EXPECT_NE(std::string(fault.what()).find(missing), std::string::npos) << fault.what();
        }
    }
}

}  // namespace
}  // namespace game
