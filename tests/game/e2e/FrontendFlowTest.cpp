// The whole game through the headless runner, as a player goes: launch, the
// menu, level selection, two levels won in a row, home, back to the menu and
// out; the ad calls of that run; and a second launch on the same data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/GameBehaviours.h"
#include "game/daily/DailyLevel.h"
#include "game/frontend/LevelScript.h"
#include "game/frontend/MenuScript.h"
#include "game/frontend/SoundSetting.h"
#include "game/frontend/StartScript.h"
#include "game/level/LevelTables.h"
#include "game/play/PlayScript.h"
#include "platform/math/CameraMath.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/runner/ScriptRunner.h"
#include "platform/scene/Object.h"
#include "platform/store/Prefs.h"
#include "support/ScratchFolder.h"

namespace game {
namespace {

using Lines = std::vector<std::string>;

const std::string kBannerUnit = "hexfill-unit-00000000000000/0000000001";
const std::string kInterUnit = "hexfill-unit-00000000000000/0000000002";

std::string CreateBanner(int id) {
    return "ads: CreateBanner #" + std::to_string(id) + " unit=\"" + kBannerUnit +
           "\" size=adaptive:full:portrait position=bottom";
}
std::string CreateInterstitial(int id) {
    return "ads: CreateInterstitial #" + std::to_string(id) + " unit=\"" + kInterUnit + "\"";
}
std::string Load(int id) {
    return "ads: Load #" + std::to_string(id) +
           " testDevices=[\"SIMULATOR\",\"\"] keywords=[\"\"] childDirected=0";
}
std::string On(const char* call, int id) {
    return std::string("ads: ") + call + " #" + std::to_string(id);
}

// Launch to level selection: the boot delay, the menu, the easy play button,
// a tap that closes the interstitial.
constexpr const char* kToLevelSelection = R"(
wait 0.7
scene
wait 0.1
scene
wait 0.6
tap @MenuPanel/Canvas/PbPlay0
tap 540 1170
wait 0.3
)";

class FrontendFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameBehaviours();
        folder_ = std::make_unique<hf::test::ScratchFolder>("hexfill-flow");
        data_ = folder_->Path();
    }
    void TearDown() override {
        runner_.reset();
        folder_.reset();
    }

    // A new process on the same data folder: the navigation state starts afresh.
    void Launch() {
        runner_.reset();
        navigationState.Reset();
        runner_ =
            std::make_unique<hf::ScriptRunner>(hf::ScriptRunner::Options{kBootScene, {}, data_});
        RegisterRunnerCommands(*runner_);
    }

    int Run(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream err;
        int code = runner_->Run(in, "flow", out_, err);
        EXPECT_EQ(err.str(), "");
        return code;
    }
    // The run's output lines that begin with `prefix`, in order.
    Lines Output(const std::string& prefix) const {
        Lines lines;
        std::istringstream in(out_.str());
        for (std::string line; std::getline(in, line);)
            if (line.rfind(prefix, 0) == 0) lines.push_back(line);
        return lines;
    }

    hf::Engine& Engine() { return *runner_->GetEngine(); }
    hf::Object& At(const std::string& path) { return *Engine().CurrentScene().Find(path); }
    std::string ScreenText(hf::Vec3 world) {
        hf::Vec3 s = hf::WorldToScreenPoint(*Engine().MainCamera(), Engine().Screen(), world);
        return std::to_string(s.x) + " " + std::to_string(s.y);
    }

    // Drags every piece of the level in play from the tray to its solution place,
    // with pauses between them so that the play lasts over a second.
    std::string SolveScript() {
        const Board solution = SolutionInPlay();
        const hf::ScreenSize screen = Engine().Screen();
        const PlayLayout layout =
            LayoutFor(static_cast<float>(screen.width) / static_cast<float>(screen.height),
                      LayoutDifficulty());
        std::string script;
        for (int k = 0; k < PlayScript::kSlots; ++k) {
            hf::Object* group =
                Engine().CurrentScene().Find("MastCubesGroup/MastCube" + std::to_string(k));
            if (!group || group->ChildCount() == 0) break;
            hf::Vec3 local = group->Child(0)->LocalPosition();
            // The anchor: the lowest row's leftmost cell of piece k in the solution.
            const hf::Vec2 centre = layout.lattice.CentreOf(solution.SolutionOf(k).front());
            hf::Vec3 finger{centre.x - local.x, centre.y - local.y - layout.dragLift, 0};
            script += "wait 0.4\ndrag " + ScreenText(group->Child(0)->WorldPosition()) + " " +
                      ScreenText(finger) + " 3\nwait 0.15\n";
        }
        return script;
    }
    // The day of the daily puzzle the navigation state chose, if it chose one.
    static std::optional<CalendarDate> DayInPlay() {
        return DateFromNumber(navigationState.DailyDate);
    }
    // The level chosen, every cell free: the day's, or the built-in level's.
    static Board SolutionInPlay() {
        const std::optional<CalendarDate> day = DayInPlay();
        const std::string definition =
            day ? DailyDefinition(*day)
                : std::string(LevelDefinition(MenuScript::SelDiff, MenuScript::SelLevel));
        BoardModel level;
        ParseDefinition(level, definition);
        IndexPieces(level);
        return Board(level);
    }
    static int LayoutDifficulty() {
        const std::optional<CalendarDate> day = DayInPlay();
        return day ? DailyLayoutDifficulty(*day) : MenuScript::SelDiff;
    }

    // Each cell's marker and texts as level selection shows them.
    struct CellView {
        int marker;  // 0 completed, 1 current, 2 locked
        std::string name, time;
    };
    CellView ViewOfCell(int i) {
        std::string cell = "GuiPanel/CellPanel/Canvas/Cell" + std::to_string(i) + "/";
        CellView view{-1, At(cell + "NameText").GetText()->text,
                      At(cell + "ValueText").GetText()->text};
        for (int m = 0; m < 3; ++m)
            if (At(cell + "PbCell" + std::to_string(m)).ActiveSelf()) view.marker = m;
        return view;
    }
    void ExpectFirstTwoCompletedAndThirdCurrent() {
        hf::Prefs& prefs = Engine().GetPrefs();
        EXPECT_EQ(prefs.GetInt("RunMaxLevel_0"), 2);
        for (int i = 0; i < 2; ++i) {
            float best = prefs.GetFloat("RecordTime_0_" + std::to_string(i));
            EXPECT_GE(best, 1.0f) << i;
            EXPECT_EQ(prefs.GetInt("RecordCount_0_" + std::to_string(i)), 1) << i;
            CellView view = ViewOfCell(i);
            EXPECT_EQ(view.marker, 0) << i;
            EXPECT_EQ(view.name, std::to_string(i + 1));
            EXPECT_EQ(view.time, LevelScript::FormatBestTime(best));
        }
        CellView third = ViewOfCell(2);
        EXPECT_EQ(third.marker, 1);
        EXPECT_EQ(third.name, "3");
        EXPECT_EQ(third.time, "");
        EXPECT_EQ(ViewOfCell(3).marker, 2);
        EXPECT_EQ(prefs.GetInt("RecordAllCount"), 2);
    }

    std::unique_ptr<hf::test::ScratchFolder> folder_;
    std::filesystem::path data_;
    std::unique_ptr<hf::ScriptRunner> runner_;
    std::ostringstream out_;
};

TEST_F(FrontendFlowTest, TwoLevelsWonFromLaunchAreKeptAcrossARestart) {
    Launch();
    ASSERT_EQ(Run(kToLevelSelection), hf::ScriptRunner::kExitDone);
    EXPECT_EQ(Output("scene: "),
              (Lines{"scene: Boot", "scene: Boot", "scene: Menu", "scene: Menu", "scene: Level"}));
    EXPECT_EQ(ViewOfCell(0).marker, 1);
    EXPECT_EQ(ViewOfCell(0).name, "1");
    EXPECT_EQ(ViewOfCell(1).marker, 2);

    ASSERT_EQ(Run("tap @GuiPanel/CellPanel/Canvas/Cell0\nwait 2\n"), hf::ScriptRunner::kExitDone);
    ASSERT_EQ(Run(SolveScript() + "wait 2.5\ntap @FinalPanel/FinalGroup/done_next\nwait 2\n"),
              hf::ScriptRunner::kExitDone);
    ASSERT_EQ(Run(SolveScript() + "wait 2.5\ntap @FinalPanel/FinalGroup/done_home\nwait 0.5\n"),
              hf::ScriptRunner::kExitDone);
    EXPECT_EQ(Output("log: Final"), (Lines{"log: Final 10000  0 0", "log: Final 10000  0 1"}));
    ASSERT_EQ(Engine().CurrentScene().Name(), "Level");
    ExpectFirstTwoCompletedAndThirdCurrent();

    ASSERT_EQ(Run("key escape\nwait 0.5\nscene\n"), hf::ScriptRunner::kExitDone);
    EXPECT_EQ(Engine().CurrentScene().Name(), "Menu");
    EXPECT_EQ(Run("key escape\nwait 0.5\n"), hf::ScriptRunner::kExitQuit);
    EXPECT_EQ(Output("scene: "), (Lines{"scene: Boot", "scene: Boot", "scene: Menu", "scene: Menu",
                                        "scene: Level", "scene: MainGame", "scene: MainGame",
                                        "scene: Level", "scene: Menu", "scene: Menu"}));

    Launch();
    ASSERT_EQ(Run(kToLevelSelection), hf::ScriptRunner::kExitDone);
    ExpectFirstTwoCompletedAndThirdCurrent();
}

// Off in the menu, the switch silences the rest of the run and the next
// launch; on again in level selection, its own tap is heard.
TEST_F(FrontendFlowTest, TheSoundSwitchStaysOffAcrossARestart) {
    const std::string sound = "MenuPanel/Canvas/PbSound";
    Launch();
    ASSERT_EQ(Run("wait 1.4\ntap @" + sound + "\npref Settings.SoundOff\n"),
              hf::ScriptRunner::kExitDone);
    EXPECT_EQ(At(sound).GetImage()->spritePath, kSoundOffSprite);
    ASSERT_EQ(Run("tap @MenuPanel/Canvas/PbPlay0\ntap 540 1170\nwait 0.3\n"
                  "tap @GuiPanel/CellPanel/Canvas/Cell0\nwait 2\n"),
              hf::ScriptRunner::kExitDone);
    ASSERT_EQ(Run(SolveScript() + "wait 2.5\ntap @FinalPanel/FinalGroup/done_home\nwait 0.5\n"),
              hf::ScriptRunner::kExitDone);
    EXPECT_EQ(Output("log: Final"), Lines{"log: Final 10000  0 0"});

    Launch();
    ASSERT_EQ(Run(kToLevelSelection), hf::ScriptRunner::kExitDone);
    EXPECT_EQ(Output("pref: "), Lines{"pref: Settings.SoundOff 1"});
    EXPECT_TRUE(Output("sound: ").empty());
    EXPECT_TRUE(Output("haptic: ").empty());
    const std::string levelSound = "GuiPanel/MenuPanel/Canvas/PbSound";
    EXPECT_EQ(At(levelSound).GetImage()->spritePath, kSoundOffSprite);
    ASSERT_EQ(Run("tap @" + levelSound + "\n"), hf::ScriptRunner::kExitDone);
    EXPECT_EQ(Output("sound: "), Lines{"sound: button"});
    EXPECT_EQ(At(levelSound).GetImage()->spritePath, kSoundOnSprite);
    EXPECT_EQ(Engine().GetPrefs().GetInt("Settings.SoundOff"), 0);
}

// The boot's switch to "Menu" never comes: the level's switch took its place.
TEST_F(FrontendFlowTest, ALevelOnTheFirstLineOfAScriptIsPlayedThrough) {
    Launch();
    ASSERT_EQ(Run("level 1 0\nwait 1.7\n"), hf::ScriptRunner::kExitDone);
    ASSERT_EQ(Engine().CurrentScene().Name(), "MainGame");
    ASSERT_EQ(Run(SolveScript() + "wait 2.5\n"), hf::ScriptRunner::kExitDone);
    EXPECT_EQ(Engine().CurrentScene().Name(), "MainGame");
    EXPECT_EQ(Output("scene: "), (Lines{"scene: Boot", "scene: MainGame"}));
    EXPECT_EQ(Output("log: Final"), (Lines{"log: Final 10000  1 0"}));
    EXPECT_EQ(Engine().GetPrefs().GetInt("RunMaxLevel_1"), 1);
}

// Level selection of difficulty 0 leaves its unlocked level in memory; the
// level command reads difficulty 1's own, so the win unlocks the next level.
TEST_F(FrontendFlowTest, ALevelCommandReadsTheRecordsOfItsDifficulty) {
    hf::Prefs(data_, hf::PosixFiles()).SetInt("RunMaxLevel_0", 5);
    Launch();
    ASSERT_EQ(Run(kToLevelSelection), hf::ScriptRunner::kExitDone);
    ASSERT_EQ(LevelScript::RunMaxLevel, 5);
    ASSERT_EQ(Run("level 1 0\nwait 1.7\n"), hf::ScriptRunner::kExitDone);
    ASSERT_EQ(Run(SolveScript() + "wait 2.5\n"), hf::ScriptRunner::kExitDone);
    EXPECT_EQ(Output("log: Final"), (Lines{"log: Final 10000  1 0"}));
    EXPECT_EQ(Engine().GetPrefs().GetInt("RunMaxLevel_1"), 1);
    EXPECT_EQ(Engine().GetPrefs().GetInt("RunMaxLevel_0"), 5);
}

// Set-up and the initialisation's banner; the menu's two reloads, interstitial
// first; the show on leaving the menu; a banner reload as level selection
// starts, a close as each level starts, a reload as each is won; the menu's
// reloads again after Escape. A destroyed ad keeps its handle, so it is
// destroyed again by the next request.
TEST_F(FrontendFlowTest, AdCallsOfTheRunFollowTheSchedule) {
    Launch();
    Run(kToLevelSelection);
    Run("tap @GuiPanel/CellPanel/Canvas/Cell0\nwait 2\n");
    Run(SolveScript() + "wait 2.5\ntap @FinalPanel/FinalGroup/done_next\nwait 2\n");
    Run(SolveScript() + "wait 2.5\ntap @FinalPanel/FinalGroup/done_home\nwait 0.5\n");
    Run("key escape\nwait 0.5\n");
    const Lines expected = {
        "ads: SetIosPauseDuringFullScreen 1",
        "ads: SetGlobalSettings childDirected=-1 testDevices=[\"SIMULATOR\",\"TEST_ID\"]",
        "ads: Initialise",
        CreateBanner(1),
        Load(1),  // initialisation complete
        CreateInterstitial(2),
        Load(2),  // "Menu": interstitial reload
        On("Destroy", 1),
        CreateBanner(3),
        Load(3),  // then its banner reload
        On("IsLoaded", 2),
        On("Show", 2),  // easy chosen
        On("Destroy", 3),
        CreateBanner(4),
        Load(4),           // "Level"
        On("Destroy", 4),  // "MainGame", level 1
        On("Destroy", 4),
        CreateBanner(5),
        Load(5),           // level 1 won
        On("Destroy", 5),  // "MainGame", level 2
        On("Destroy", 5),
        CreateBanner(6),
        Load(6),  // level 2 won
        On("Destroy", 6),
        CreateBanner(7),
        Load(7),  // "Level"
        On("Destroy", 2),
        On("Destroy", 2),
        CreateInterstitial(8),
        Load(8),  // "Menu"
        On("Destroy", 7),
        CreateBanner(9),
        Load(9),
    };
    EXPECT_EQ(Output("ads: "), expected);
    EXPECT_EQ(Output("log: Reload"),
              (Lines{"log: Reload  Interstitial ", "log: Reload  Interstitial "}));
}

// The daily puzzle from the menu's button, won after midnight: it counts for
// the day it was opened, again replays that day, back and home lead to the
// menu; the next day's win from the runner's "daily" makes a streak of two,
// which the menu then shows.
TEST_F(FrontendFlowTest, TheDailyPuzzleCountsForTheDayItWasOpened) {
    Launch();
    ASSERT_EQ(Run("today 2027-01-06\nwait 1.4\ntap @MenuPanel/Canvas/PbDaily\nwait 2\n"),
              hf::ScriptRunner::kExitDone);
    ASSERT_EQ(Engine().CurrentScene().Name(), "MainGame");
    EXPECT_EQ(At("UiPanel/MenuPanel/Canvas/PbHint/Text").GetText()->text, "2");
    EXPECT_EQ(At("UiPanel/MenuPanel/Canvas/LevelText").GetText()->text, "01-06");
    ASSERT_EQ(Run("today 2027-01-07\n" + SolveScript() +
                  "wait 2.5\ntap @FinalPanel/FinalGroupDaily/done_share\nwait 1\n"),
              hf::ScriptRunner::kExitDone);
    EXPECT_FALSE(At("FinalPanel/FinalGroup").ActiveSelf());
    EXPECT_FALSE(At("FinalPanel/FinalGroup0").ActiveSelf());
    hf::Prefs& prefs = Engine().GetPrefs();
    EXPECT_GE(prefs.GetFloat("DailyTime_20270106"), 1.0f);
    EXPECT_EQ(prefs.GetFloat("DailyTime_20270107"), 0);
    EXPECT_EQ(prefs.GetInt("DailyLast"), 20270106);
    EXPECT_EQ(prefs.GetInt("DailyStreak"), 1);
    EXPECT_EQ(prefs.GetInt("RecordAllCount"), 0) << "a daily is no level of a difficulty";
    EXPECT_EQ(Output("share: "), Lines{"share: hexfill daily 2027-01-06 " +
                                       At("FinalPanel/TimeText").GetText3D()->text + " streak 1"});

    ASSERT_EQ(Run("tap @FinalPanel/FinalGroupDaily/done_again\nwait 2\n"),
              hf::ScriptRunner::kExitDone);
    EXPECT_EQ(At("UiPanel/MenuPanel/Canvas/LevelText").GetText()->text, "01-06") << "not today";
    ASSERT_EQ(Run("key escape\nwait 0.5\n"), hf::ScriptRunner::kExitDone);
    ASSERT_EQ(Engine().CurrentScene().Name(), "Menu");
    EXPECT_FALSE(At("MenuPanel/Canvas/PbDaily/Streak").ActiveSelf()) << "a streak of 1";

    ASSERT_EQ(Run("daily\nwait 2\n"), hf::ScriptRunner::kExitDone);
    ASSERT_EQ(
        Run(SolveScript() + "wait 2.5\ntap @FinalPanel/FinalGroupDaily/done_home\nwait 0.5\n"),
        hf::ScriptRunner::kExitDone);
    ASSERT_EQ(Engine().CurrentScene().Name(), "Menu");
    EXPECT_EQ(prefs.GetInt("DailyLast"), 20270107);
    EXPECT_EQ(prefs.GetInt("DailyStreak"), 2);
    EXPECT_TRUE(At("MenuPanel/Canvas/PbDaily/Streak").ActiveSelf());
    EXPECT_EQ(At("MenuPanel/Canvas/PbDaily/Streak").GetText()->text, "2 days in a row");
}

TEST_F(FrontendFlowTest, TodayTakesOnlyRealDaysAndDailyOnTheFirstLineSkipsTheMenu) {
    Launch();
    for (const char* bad : {"2027-02-29", "2027-1-5", "tomorrow"}) {
        std::istringstream in(std::string("today ") + bad + "\n");
        std::ostringstream out, err;
        EXPECT_EQ(runner_->Run(in, "bad.script", out, err), hf::ScriptRunner::kExitScriptError);
        EXPECT_NE(err.str().find("is not a real day written YYYY-MM-DD"), std::string::npos)
            << err.str();
    }
    ASSERT_EQ(Run("today 2028-02-29\ndaily\nwait 1.7\n"), hf::ScriptRunner::kExitDone);
    EXPECT_EQ(Output("scene: "), Lines{"scene: MainGame"}) << "the boot's switch never comes";
    EXPECT_EQ(At("UiPanel/MenuPanel/Canvas/LevelText").GetText()->text, "02-29");
}

}  // namespace
}  // namespace game
