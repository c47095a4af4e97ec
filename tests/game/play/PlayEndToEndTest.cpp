// Whole plays through the headless runner: scripts of touch drags from each
// piece's tray place to a place on the board, written from the live scene
// (the anchor cells' screen points through the main camera).
#include <cstdio>
#include <sstream>

#include "PlayFixture.h"
#include "game/level/LevelTables.h"
#include "platform/runner/ScriptRunner.h"
#include "support/ScratchFolder.h"

namespace game::test {
namespace {

class PlayRunner : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::make_unique<hf::test::ScratchFolder>("hexfill-play-e2e");
        root_ = folder_->Path();
        RegisterGameBehaviours();
        hf::BehaviourRegistry::Global().Register<FixturePlayScript>("FixturePlayScript");
        ResetNavigationState();
    }
    void TearDown() override {
        runner_.reset();
        folder_.reset();
    }

    // A runner over the play scene whose boot scene is empty; `controller` drives the scene.
    void StartRunner(const std::string& controller = "PlayScript") {
        const std::filesystem::path assets = root_ / "assets";
        StagePlayAssets(assets, controller);
        std::ofstream(assets / "scenes/PlayBoot.scene") << "object BootRoot\n";
        runner_ = std::make_unique<hf::ScriptRunner>(
            hf::ScriptRunner::Options{"PlayBoot", assets, root_ / "data"});
        RegisterRunnerCommands(*runner_);
    }

    // Runs a script on the same game; its printed lines.
    std::string Run(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out, err;
        EXPECT_EQ(runner_->Run(in, "play.script", out, err), hf::ScriptRunner::kExitDone)
            << err.str();
        return out.str();
    }

    hf::Engine& Engine() { return *runner_->GetEngine(); }
    PlayScript& Play() {
        return *Engine().CurrentScene().Find("PlayControl")->GetBehaviour<PlayScript>();
    }
    hf::Vec2 ScreenOf(hf::Vec3 world) {
        hf::Vec3 s = hf::WorldToScreenPoint(*Engine().MainCamera(), Engine().Screen(), world);
        return {s.x, s.y};
    }
    static std::string Point(hf::Vec2 p) {
        char text[64];
        std::snprintf(text, sizeof text, "%.2f %.2f", p.x, p.y);
        return text;
    }

    // A drag of piece k from where it lies until its anchor cell is over `at`, and the release
    // cool-down.
    std::string Drag(int k, hf::Vec3 at) {
        const hf::Object& group = PieceGroup(Engine(), k);
        const hf::Vec3 anchor = group.Child(0)->WorldPosition();
        const hf::Vec3 local = group.Child(0)->LocalPosition();
        const hf::Vec3 finger{at.x - local.x, at.y - local.y - LayoutShown(Engine()).dragLift, 0};
        return "drag " + Point(ScreenOf(anchor)) + " " + Point(ScreenOf(finger)) + " 3\nwait 0.1\n";
    }
    std::string DragToCell(int k, int row, int col) {
        const hf::Vec2 c = LayoutShown(Engine()).lattice.CentreOf({row, col});
        return Drag(k, {c.x, c.y, 0});
    }
    std::pair<int, int> SolutionAnchor(int k) { return SolutionAnchorOf(Engine(), k); }
    std::string DragToSolution(int k) {
        auto [row, col] = SolutionAnchor(k);
        return DragToCell(k, row, col);
    }
    std::string LevelLabel() {
        return Engine().CurrentScene().Find("UiPanel/MenuPanel/Canvas/LevelText")->GetText()->text;
    }
    // At board size: placed.
    bool OnBoard(int k) { return PieceGroup(Engine(), k).LocalScale().x == 1; }
    int PieceCount() {
        int n = 0;
        while (n < PlayScript::kSlots && PieceGroup(Engine(), n).ChildCount() > 0) ++n;
        return n;
    }
    // Drags every piece onto its solution place, in piece order.
    std::string SolveScript() {
        std::string script;
        for (int k = 0; k < PieceCount(); ++k) script += DragToSolution(k);
        return script;
    }
    static std::string Level(int diff, int rel) {
        return "level " + std::to_string(diff) + " " + std::to_string(rel) + "\nwait 1.7\n";
    }
    static std::string Final(int diff, int rel) {
        return "log: Final 10000  " + std::to_string(diff) + " " + std::to_string(rel) + "\n";
    }
    static int Occurrences(const std::string& text, const std::string& line) {
        int n = 0;
        for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
            ++n;
        return n;
    }
    // The lines that begin with one of `prefixes`, in order.
    static std::vector<std::string> LinesOf(const std::string& out,
                                            std::initializer_list<const char*> prefixes) {
        std::vector<std::string> lines;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);)
            for (const char* prefix : prefixes)
                if (line.rfind(prefix, 0) == 0) lines.push_back(line);
        return lines;
    }
    float PrefFloat(const std::string& key) { return Engine().GetPrefs().GetFloat(key); }
    int PrefInt(const std::string& key) { return Engine().GetPrefs().GetInt(key); }

    std::unique_ptr<hf::test::ScratchFolder> folder_;
    std::filesystem::path root_;
    std::unique_ptr<hf::ScriptRunner> runner_;
};

TEST_F(PlayRunner, EveryBuiltInLevelIsWonFromItsSolution) {
    StartRunner();
    for (int diff = 0; diff < 2; ++diff) {
        for (int rel = 0; rel < kLevelsPerDifficulty; ++rel) {
            Run(Level(diff, rel));
            ASSERT_EQ(LevelLabel(), (diff == 0 ? "E:" : "H:") + std::to_string(rel + 1));
            const std::string key = std::to_string(diff) + "_" + std::to_string(rel);
            const std::string out = Run(SolveScript() + "pref RecordCount_" + key + "\n");
            ASSERT_EQ(Occurrences(out, Final(diff, rel)), 1) << key << "\n" << out;
            EXPECT_NE(out.find("pref: RecordCount_" + key + " 1\n"), std::string::npos) << key;
            EXPECT_GE(PrefFloat("RecordTime_" + key), 1) << key;
        }
        EXPECT_EQ(PrefInt("RunMaxLevel_" + std::to_string(diff)), kLevelsPerDifficulty);
    }
    EXPECT_EQ(PrefInt("RecordAllCount"), 2 * kLevelsPerDifficulty);
}

TEST_F(PlayRunner, TheLevelCommandTakesOnlyLevelsThatExist) {
    StartRunner();
    struct Case {
        const char* args;
        const char* error;
    };
    for (Case c : {Case{"2 0", "difficulty '2' is not 0 or 1"},
                   {"0 140", "level index '140' is not 0 to 139"},
                   {"1 -1", "level index '-1' is not 0 to 139"},
                   {"0 7x", "level index '7x' is not 0 to 139"}}) {
        std::istringstream in(std::string("level ") + c.args + "\n");
        std::ostringstream out, err;
        EXPECT_EQ(runner_->Run(in, "bad.script", out, err), hf::ScriptRunner::kExitScriptError);
        EXPECT_NE(err.str().find(c.error), std::string::npos) << err.str();
    }
    EXPECT_EQ(MenuScript::SelDiff, 0);
    EXPECT_EQ(MenuScript::SelLevel, 0);
    LevelScript::RecordTime[3] = 77;  // left by the selection of the other difficulty
    Run("level 1 139\nframe 2\n");
    EXPECT_EQ(LevelLabel(), "H:140");
    EXPECT_EQ(MenuScript::SelPage, 6) << "the page level selection shows it on";
    EXPECT_EQ(LevelScript::RecordTime[3], 0) << "difficulty 1's records are read";
}

// The two equal bars of the fixture board change places.
TEST_F(PlayRunner, AnotherArrangementWinsToo) {
    StartRunner("FixturePlayScript");
    FixturePlayScript::Definition = kFixtureBoard;
    Run(Level(0, 7));
    const std::string out = Run(DragToCell(0, 7, 3) + DragToCell(1, 5, 3) + DragToSolution(2) +
                                DragToSolution(3) + DragToSolution(4));
    EXPECT_EQ(Occurrences(out, Final(0, 7)), 1) << out;
    EXPECT_EQ(ShownPieceOn(Engine(), {5, 3}), 1);
    EXPECT_EQ(ShownPieceOn(Engine(), {7, 9}), 0);
}

// Pieces go to the board, back to the tray and onto each other before the win.
TEST_F(PlayRunner, PiecesMovedBackAndForth) {
    StartRunner();
    Run(Level(0, 1));
    const hf::Vec3 tray{-2, -4, 0};
    std::string out = Run(DragToSolution(0));
    EXPECT_TRUE(OnBoard(0));
    out += Run(Drag(0, tray) + DragToSolution(1));
    EXPECT_FALSE(OnBoard(0)) << "back in the tray";
    auto [row, col] = SolutionAnchor(1);
    out += Run(DragToCell(0, row, col));
    EXPECT_FALSE(OnBoard(0)) << "piece 1 is in the way";
    out += Run(Drag(1, tray) + DragToSolution(1));
    EXPECT_EQ(Occurrences(out, Final(0, 1)), 0);
    out += Run(SolveScript());
    EXPECT_EQ(Occurrences(out, Final(0, 1)), 1) << out;
    EXPECT_EQ(PrefInt("RecordCount_0_1"), 1);
}

// What a player hears, in order with the rest: a lift, then a snap with a buzz
// or a return, for every drop; one flourish as the completion effects start;
// a tap for the panel's button.
TEST_F(PlayRunner, AWonLevelIsHeardDropByDrop) {
    StartRunner();
    Run(Level(0, 1));
    const std::vector<std::string> snap = {"sound: lift", "sound: snap", "haptic: 12"};
    const std::vector<std::string> back = {"sound: lift", "sound: return"};
    std::vector<std::string> expected;
    std::string out = Run(DragToSolution(0));
    out += Run(Drag(0, {-2, -4, 0}) + DragToSolution(1));
    auto [row, col] = SolutionAnchor(1);
    out += Run(DragToCell(0, row, col));
    for (const auto* heard : {&snap, &back, &snap, &back})
        expected.insert(expected.end(), heard->begin(), heard->end());
    for (int k = 0; k < PieceCount(); ++k)
        expected.insert(expected.end(), snap.begin(), snap.end());
    out += Run(SolveScript() + "wait 2\ntap @FinalPanel/FinalGroup/done_home\nwait 0.5\n");
    expected.insert(expected.end(), {"log: Final 10000  0 1", "log: SetFinalSpecialEffects 2",
                                     "sound: flourish", "sound: button"});
    EXPECT_EQ(LinesOf(out, {"sound: ", "haptic: ", "log: Final", "log: SetFinal"}), expected);
}

TEST_F(PlayRunner, EscapeLeavesWithoutARecord) {
    StartRunner();
    Run(Level(0, 2));
    std::string script;
    for (int k = 0; k + 1 < PieceCount(); ++k) script += DragToSolution(k);
    const std::string out = Run(script + "key escape\nframe\nscene\npref RecordCount_0_2\n");
    EXPECT_NE(out.find("scene: Level\n"), std::string::npos) << out;
    EXPECT_NE(out.find("pref: RecordCount_0_2 0\n"), std::string::npos);
    EXPECT_EQ(out.find("log: Final"), std::string::npos);
    EXPECT_EQ(PrefInt("RecordAllCount"), 0);
}

// Frames of 1/16 s keep every time exact, so equal scripts take equal times. The panel
// marks a new best only for the play that beat one.
TEST_F(PlayRunner, ReplaysBeatTieAndMissTheBestTime) {
    StartRunner();
    Run("dt 0.0625\n" + Level(0, 0));
    const std::string again = "wait 1.5\ntap @FinalPanel/FinalGroup/done_again\nwait 1.7\n";
    std::vector<float> times, bests;
    std::vector<bool> marked;
    for (const char* pause : {"wait 2\n", "", "", "wait 3\n"}) {
        std::string script = DragToSolution(0) + DragToSolution(1) + pause + DragToSolution(2);
        Run(script + "wait 1.5\n");
        // Read because the clock's label shows whole seconds, and these plays differ by less.
        times.push_back(Play().clock.elapsed);
        bests.push_back(PrefFloat("RecordTime_0_0"));
        marked.push_back(Engine().CurrentScene().Find("FinalPanel/NewBest")->ActiveSelf());
        EXPECT_EQ(Engine().CurrentScene().Find("FinalPanel/BestText")->GetText3D()->text,
                  PlayScript::FormatClock(bests.back()));
        Run(again);
    }
    EXPECT_EQ(bests[0], times[0]);
    EXPECT_LT(times[1], times[0]);
    EXPECT_EQ(bests[1], times[1]) << "beaten";
    EXPECT_EQ(times[2], times[1]);
    EXPECT_EQ(bests[2], times[1]) << "tied";
    EXPECT_GT(times[3], times[1]);
    EXPECT_EQ(bests[3], times[1]) << "missed";
    EXPECT_EQ(marked, (std::vector<bool>{false, true, false, false}))
        << "new best only when beaten";
    EXPECT_EQ(PrefInt("RecordCount_0_0"), 4);
    EXPECT_EQ(PrefInt("RecordAllCount"), 4);
}

}  // namespace
}  // namespace game::test
