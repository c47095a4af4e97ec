// The headless scenario runner, in-process, over the scenes in assets/runner/.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/runner/ScriptDump.h"
#include "platform/runner/ScriptRunner.h"
#include "support/BuildFault.h"
#include "support/ScratchFolder.h"

namespace hf {
namespace {

// The scenes name their behaviours by registered name, so a test holds no pointer to the recorder
// and reads its notes here. SetUp empties the list but Run does not: entries of several runs in
// one test add up unless the test clears them.
std::vector<std::string> g_frames;  // what RunnerRecorder saw, one entry per frame

const char* PhaseLetter(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return "B";
        case TouchPhase::Moved:
            return "M";
        case TouchPhase::Stationary:
            return "S";
        case TouchPhase::Ended:
            return "E";
        case TouchPhase::Cancelled:
            return "C";
    }
    // Reached by a value outside the enum. The switch has no default, so compilers can warn when a
    // phase is added without a letter.
    return "?";
}

// Records the input of each frame as "B1,2 M3,4 esc" ("-" when there is none).
class RunnerRecorder : public Behaviour {
public:
    // Touches come in index order with escape last. A frame without input still adds its "-", so
    // the number of entries is the number of updates.
    void Update() override {
        const Input& input = GetEngine().GetInput();
        std::string frame;
        for (int i = 0; i < input.TouchCount(); ++i) {
            const Touch& t = input.GetTouch(i);
            frame += std::string(frame.empty() ? "" : " ") + PhaseLetter(t.phase) +
                     DumpFloat(t.position.x) + "," + DumpFloat(t.position.y);
        }
        if (input.EscapeDown()) frame += frame.empty() ? "esc" : " esc";
        g_frames.push_back(frame.empty() ? "-" : frame);
    }
};

// Logs and stores on its first frame; leaves for RunnerSecond on Escape.
class RunnerOrder : public Behaviour {
public:
    // The log line and both values are read back through the script's output in
    // PrintsLogSceneDumpAndPrefLinesInOrder, so a change here must be made there too.
    void Start() override {
        GetEngine().GetLog().Write("order: started");
        GetEngine().GetPrefs().SetInt("Runs", 7);
        GetEngine().GetPrefs().SetFloat("Best", 1.5f);
    }
    void Update() override {
        if (!GetEngine().GetInput().EscapeDown()) return;
        // Logged before the scene change is asked for; the expected output has this line ahead of
        // "scene: RunnerSecond".
        GetEngine().GetLog().Write("order: leaving");
        GetEngine().LoadScene("RunnerSecond");
    }
};

class RunnerQuitter : public Behaviour {
public:
    void Update() override {
        if (GetEngine().GetInput().EscapeDown()) GetEngine().Quit();
    }
};

// The separator depends on what has been joined so far, so empty parts at the start leave no
// trace: {"", "a"} gives "a". The recorder's entries are never empty, so each frame shows.
std::string Joined(const std::vector<std::string>& parts, const char* separator) {
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : separator) + p;
    return out;
}

class ScriptRunnerTest : public ::testing::Test {
protected:
    // The behaviours must be registered before a runner loads a scene that names them. The
    // registry is global, so every test registers the same names again.
    void SetUp() override {
        BehaviourRegistry::Global().Register<RunnerRecorder>("RunnerRecorder");
        BehaviourRegistry::Global().Register<RunnerOrder>("RunnerOrder");
        BehaviourRegistry::Global().Register<RunnerQuitter>("RunnerQuitter");
        g_frames.clear();
        folder_ = std::make_unique<test::ScratchFolder>("hexfill-runner");
        root_ = folder_->Path();
    }
    // The runner goes first, because its engine keeps its store in a folder below the scratch
    // folder.
    void TearDown() override {
        runner_.reset();
        folder_.reset();
    }

    // Runs `script` (named "t.script") from `bootScene` in a fresh runner.
    int Run(const std::string& bootScene, const std::string& script) {
        // The scenes are found next to this source file, so the tests need the source tree at the
        // path it was compiled from. Runs within one test share the same data folder.
        ScriptRunner::Options options;
        options.bootScene = bootScene;
        options.assetDir = std::filesystem::path(__FILE__).parent_path() / "assets";
        options.dataDir = root_ / "data";
        runner_ = std::make_unique<ScriptRunner>(options);
        // A game command that takes exactly two words. The text it returns is the verdict: empty
        // means success, anything else becomes the script error, as "level 9 9" shows. The handler
        // keeps a pointer to the fixture, which owns the runner and so outlives it.
        runner_->AddCommand("level", 2, 2, [this](Engine&, const std::vector<std::string>& args) {
            levelCalls_.push_back(Joined(args, " "));
            return args[0] == "9" ? std::string("no such level") : std::string();
        });
        std::istringstream in(script);
        // Emptied for each run, so a test sees the output of its latest run. levelCalls_ is not
        // emptied and keeps growing.
        out_.str("");
        err_.str("");
        return runner_->Run(in, "t.script", out_, err_);
    }
    std::vector<std::string> OutLines() const {
        std::vector<std::string> lines;
        std::istringstream in(out_.str());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // Declared before runner_, so it is also destroyed after it.
    std::unique_ptr<test::ScratchFolder> folder_;
    std::filesystem::path root_;
    std::unique_ptr<ScriptRunner> runner_;
    std::ostringstream out_, err_;
    std::vector<std::string> levelCalls_;
};

// Errors come in two sorts. Those visible in the text are found before any line runs, even when
// the bad line is not the first; those that need the running game, such as a missing object, stop
// the script at their line.
struct ErrorCase {
    const char* script;
    const char* error;  // the whole first line on stderr
    bool runsFirst;     // lines before the bad one have run (runtime errors)
};

TEST_F(ScriptRunnerTest, ScriptErrorsExitTwoWithFileLineAndMessage) {
    // Comments and blank lines count as lines, and a carriage return at a line's end is ignored. A
    // limit can depend on earlier lines: at 0.015625 seconds a frame, 86400 seconds take 86400 x
    // 64 = 5529600 frames, over the 5184000 allowed. "@Far" stands for both coordinates, so the
    // "x" after it is read as the step count. "dump" starts the game just as "frame" does, so
    // "screen" is too late after either.
    const ErrorCase cases[] = {
        {"frame\nbogus 1\n", "t.script:2: unknown command 'bogus'", false},
        {"# note\n\nframe 1 # run\r\nbogus", "t.script:4: unknown command 'bogus'", false},
        {"frame 1 2", "t.script:1: wrong number of arguments; usage: frame [N]", false},
        {"screen 100", "t.script:1: wrong number of arguments; usage: screen W H", false},
        {"drag 1 2 3", "t.script:1: wrong number of arguments; usage: drag X1 Y1 X2 Y2 [STEPS]",
         false},
        {"drag 1 2 3 4 5 6",
         "t.script:1: wrong number of arguments; usage: drag X1 Y1 X2 Y2 [STEPS]", false},
        {"touch began 1", "t.script:1: wrong number of arguments; usage: touch PHASE X Y", false},
        {"scene now", "t.script:1: wrong number of arguments; usage: scene", false},
        {"level 1", "t.script:1: wrong number of arguments to level: 2 expected", false},
        {"frame -1",
         "t.script:1: bad frame count (a whole number from 0 to 5184000, a day at 60 frames a "
         "second): '-1'",
         false},
        {"frame 1.5",
         "t.script:1: bad frame count (a whole number from 0 to 5184000, a day at 60 frames a "
         "second): '1.5'",
         false},
        {"frame 2147483647",
         "t.script:1: bad frame count (a whole number from 0 to 5184000, a day at 60 frames a "
         "second): '2147483647'",
         false},
        {"drag 1 2 3 4 5184001",
         "t.script:1: bad step count (a whole number from 1 to 5184000, a day at 60 frames a "
         "second): '5184001'",
         false},
        {"wait soon", "t.script:1: bad time (seconds from 0 to 86400, a day): 'soon'", false},
        {"wait 550121", "t.script:1: bad time (seconds from 0 to 86400, a day): '550121'", false},
        {"frame\ndt 0.015625\nwait 86400",
         "t.script:3: this wait is 5529600 frames at the frame time in force; one command runs "
         "at most 5184000 (a day at 60 frames a second)",
         false},
        {"dt 0", "t.script:1: bad frame time (seconds from 0.000001 to 3600): '0'", false},
        {"screen 0 100", "t.script:1: bad screen size (a whole number from 1 to 16384): '0'",
         false},
        {"gui 0", "t.script:1: bad pass count (a whole number from 1 to 100): '0'", false},
        {"gui 2147483647",
         "t.script:1: bad pass count (a whole number from 1 to 100): '2147483647'", false},
        {"seed -3", "t.script:1: bad seed (a whole number, 0 or more): '-3'", false},
        {"click 1 nan", "t.script:1: bad coordinate (pixels from -1000000 to 1000000): 'nan'",
         false},
        {"click 1e12 0", "t.script:1: bad coordinate (pixels from -1000000 to 1000000): '1e12'",
         false},
        {"touch began 0 1e39",
         "t.script:1: bad coordinate (pixels from -1000000 to 1000000): '1e39'", false},
        {"drag 0 0 -1000000.5 5 2",
         "t.script:1: bad coordinate (pixels from -1000000 to 1000000): '-1000000.5'", false},
        {"drag 1 2 @Far x",
         "t.script:1: bad step count (a whole number from 1 to 5184000, a day at 60 frames a "
         "second): 'x'",
         false},
        {"touch tapped 1 2",
         "t.script:1: unknown touch phase 'tapped' (began, moved, stationary, ended or cancelled)",
         false},
        {"key space", "t.script:1: unknown key 'space' (the only key is escape)", false},
        {"tap @", "t.script:1: '@' needs an object path", false},
        {"frame\nseed 3", "t.script:2: 'seed' must come before the first frame", false},
        {"dump Far\nscreen 10 10", "t.script:2: 'screen' must come before the first frame", false},
        {"scene\ntap @Nowhere", "t.script:2: no object at 'Nowhere'", true},
        {"scene\ntouch began @Hidden", "t.script:2: no camera draws 'Hidden'", true},
        {"scene\nlevel 9 9", "t.script:2: no such level", true},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(Run("RunnerPoints", c.script), ScriptRunner::kExitScriptError);
        EXPECT_EQ(err_.str(), std::string(c.error) + "\n");
        // Starting the game prints a scene line, so empty output shows that not even the good
        // lines before the bad one ran.
        EXPECT_EQ(out_.str().empty(), !c.runsFirst);
    }
}

TEST_F(ScriptRunnerTest, UnreadableScriptFileExitsTwo) {
    ScriptRunner runner({"RunnerPoints", {}, root_ / "data"});
    std::ostringstream out, err;
    EXPECT_EQ(runner.RunFile((root_ / "missing.script").string(), out, err), 2);
    EXPECT_NE(err.str().find("missing.script: cannot read the script: No such file"),
              std::string::npos);
    // A folder exists and on some systems can even be opened for reading, so it has its own
    // message.
    std::filesystem::create_directories(root_ / "folder");
    err.str("");
    EXPECT_EQ(runner.RunFile((root_ / "folder").string(), out, err), 2);
    EXPECT_NE(err.str().find("cannot read the script: not a regular file"), std::string::npos);
    // No engine is made until a script has been read, which is why this runner can do without an
    // asset folder.
    EXPECT_EQ(runner.GetEngine(), nullptr);
}

TEST_F(ScriptRunnerTest, SetupCommandsConfigureTheGame) {
    // Differs from the folder Run passes in its options, so the check below shows that the
    // script's "data" command wins.
    std::filesystem::path data = root_ / "chosen";
    ASSERT_EQ(Run("RunnerPoints", "screen 600 800\nlanguage Japanese\nseed 42\ngui 3\ndata " +
                                      data.string() + "\nframe\n"),
              0)
        << err_.str();
    Engine& engine = *runner_->GetEngine();
    EXPECT_EQ(engine.ScreenWidth(), 600);
    EXPECT_EQ(engine.ScreenHeight(), 800);
    EXPECT_EQ(engine.SystemLanguage(), "Japanese");
    EXPECT_EQ(engine.Config().guiPasses, 3);
    EXPECT_EQ(engine.GetPrefs().StorePath().parent_path(), data);
    // Compares the first number drawn from each, which holds as long as the one frame run above
    // draws none from the engine's generator.
    Random expected(42);
    EXPECT_EQ(engine.Rng().NextU32(), expected.NextU32());
}

// A data folder the runner made for itself goes with it; one it was given stays.
TEST_F(ScriptRunnerTest, OnlyTheDataFolderItMadeGoesWithTheRunner) {
    for (bool given : {false, true}) {
        // Built by hand because Run always names a data folder, and one case here needs it left
        // out.
        ScriptRunner::Options options;
        options.bootScene = "RunnerPoints";
        options.assetDir = std::filesystem::path(__FILE__).parent_path() / "assets";
        if (given) options.dataDir = root_ / "given";
        auto runner = std::make_unique<ScriptRunner>(options);
        std::istringstream in("frame\n");
        ASSERT_EQ(runner->Run(in, "t.script", out_, err_), 0) << err_.str();
        // Copied while the engine is alive, since it goes with the runner. The check that the
        // folder exists at this point gives meaning to its absence later.
        std::filesystem::path data = runner->GetEngine()->GetPrefs().StorePath().parent_path();
        EXPECT_TRUE(std::filesystem::is_directory(data)) << data;
        runner.reset();
        EXPECT_EQ(std::filesystem::exists(data), given) << data;
    }
}

TEST_F(ScriptRunnerTest, PrintsLogSceneDumpAndPrefLinesInOrder) {
    ASSERT_EQ(Run("RunnerOrder",
                  "screen 1080 1920\nframe\npref Runs\npref Best\npref Missing\nkey escape\r\n"
                  "frame\nscene\ndump Thing\ndump Thing/B\ndump Canvas/Label\ndump Nowhere\n"),
              0)
        << err_.str();
    // "scene: RunnerSecond" comes twice: once from the change of scene, once from the "scene"
    // command. The key press takes effect in the frame after it, so the three prefs are printed
    // before the leaving line. An unknown pref reads as 0 and an unknown object dumps as null;
    // neither ends the script, unlike a tap on an unknown object. The label's 540,960 is the
    // middle of the 1080 x 1920 screen.
    std::vector<std::string> expected = {
        "scene: RunnerOrder",
        "log: order: started",
        "pref: Runs 7",
        "pref: Best 1.5",
        "pref: Missing 0",
        "log: order: leaving",
        "scene: RunnerSecond",
        "scene: RunnerSecond",
        R"(dump: {"name":"Thing","active":true,"position":[1,2,3],"scale":[2,2,2],)"
        R"("sprite":"Ui/white","text":null,"children":["A","B"]})",
        R"(dump: {"name":"B","active":false,"position":[1,2,3],"scale":[1,1,1],)"
        R"("sprite":null,"text":null,"children":[]})",
        R"(dump: {"name":"Label","active":true,"position":[540,960,0],"scale":[1,1,1],)"
        R"("sprite":null,"text":"say \"hi\"","children":[]})",
        "dump: null",
    };
    EXPECT_EQ(OutLines(), expected);
}

// Points are looked up when their line runs, not when the script is read. Near shows at 732,1152,
// which is 192 pixels, or one unit, right of and above the centre 540,960; Far is one right and
// two up, at 960 + 2 x 192 = 1344.
TEST_F(ScriptRunnerTest, AtPathStandsForTheScreenPointOfUiAndWorldObjects) {
    ASSERT_EQ(Run("RunnerPoints",
                  "screen 1080 1920\nframe\ntap @Canvas/Button\ntouch began @Group/Near\nframe\n"
                  "touch moved @Far\nframe\n"),
              0)
        << err_.str();
    // The button is 100 right and 200 down of the centre; cameras show 192 pixels a unit.
    EXPECT_EQ(Joined(g_frames, " | "), "- | B640,760 | E640,760 | B732,1152 | M732,1344");
}

TEST_F(ScriptRunnerTest, TouchCommandsGiveThePhasesOfEachFrame) {
    // "tap" and "drag" run their own frames, while "touch" and "key" wait for the next one, so a
    // lone "touch began" records nothing. A drag takes one frame to begin, one for each step and
    // one to end: 100 to 300 in 4 steps moves by 50, and without a count there are 8 steps, 10
    // frames in all. A finger left alone turns stationary where it was. A "stationary" given after
    // a "moved" in the same frame changes neither phase nor place, hence M4,4 and not 9,9.
    const std::pair<const char*, const char*> cases[] = {
        {"tap 5 6", "B5,6 | E5,6"},
        {"click 5 6", "B5,6 | E5,6"},
        {"tap -1000000 1e6", "B-1e+06,1e+06 | E-1e+06,1e+06"},
        {"drag 100 200 300 400 4",
         "B100,200 | M150,250 | M200,300 | M250,350 | M300,400 | E300,400"},
        {"drag 0 0 8 0", "B0,0 | M1,0 | M2,0 | M3,0 | M4,0 | M5,0 | M6,0 | M7,0 | M8,0 | E8,0"},
        {"touch began 1.5 2.25\nframe 3\ntouch moved 4 4\ntouch stationary 9 9\nframe\n"
         "touch ended 4 4\nframe 2",
         "B1.5,2.25 | S1.5,2.25 | S1.5,2.25 | M4,4 | E4,4 | -"},
        {"touch began 1 1\nframe\ntouch cancelled 1 1\nframe", "B1,1 | C1,1"},
        {"touch began 1 1\ntouch2 began 2 2\nframe\ntouch2 ended 2 2\nframe",
         "B1,1 B2,2 | S1,1 E2,2"},
        {"key escape\nframe 2", "esc | -"},
        {"touch began 1 1", ""},
    };
    for (const auto& [script, frames] : cases) {
        SCOPED_TRACE(script);
        g_frames.clear();
        ASSERT_EQ(Run("RunnerInput", script), 0) << err_.str();
        EXPECT_EQ(Joined(g_frames, " | "), frames);
    }
}

TEST_F(ScriptRunnerTest, WaitRunsFramesUntilTheTimeHasPassed) {
    // A part of a frame is rounded up: 1.1 / 0.25 = 4.4 gives 5 frames. An exact multiple must not
    // gain a frame through float rounding: 1.4 / 0.7 gives 2, not 3. The last case adds 1 + 2 + 2.
    // "wait 0" and "frame 0" run no frame but still start the engine, or there would be no count
    // to read.
    const std::pair<const char*, uint64_t> cases[] = {
        {"wait 1", 60}, {"dt 0.7\nwait 1.4", 2}, {"dt 0.25\nwait 1.1", 5},
        {"wait 0", 0},  {"frame 0", 0},          {"frame\ndt 0.5\nwait 1\nframe 2", 5},
    };
    for (const auto& [script, frames] : cases) {
        SCOPED_TRACE(script);
        ASSERT_EQ(Run("RunnerInput", script), 0) << err_.str();
        EXPECT_EQ(runner_->GetEngine()->FrameCount(), frames);
    }
}

TEST_F(ScriptRunnerTest, QuitStopsTheScriptAtOnceWithExitThree) {
    EXPECT_EQ(Run("RunnerQuit", "frame\nkey escape\nframe 5\nscene\n"), ScriptRunner::kExitQuit);
    // One plain frame and the one that sees the key; the other four of "frame 5" never run, nor
    // does "scene" print its line.
    EXPECT_EQ(g_frames.size(), 2u);
    EXPECT_EQ(OutLines(), std::vector<std::string>{"scene: RunnerQuit"});
    EXPECT_EQ(Run("RunnerQuit", "key escape\ndrag 0 0 10 10\nscene\n"), ScriptRunner::kExitQuit);
    // The list was not cleared, so the second run added a single frame: the drag stopped after its
    // first.
    EXPECT_EQ(g_frames.size(), 3u);
}

TEST_F(ScriptRunnerTest, GameCommandsGetTheirWordsAndStartTheGame) {
    // No "frame" is needed: a game command is handed an engine, so the runner starts one for it.
    ASSERT_EQ(Run("RunnerInput", "level 1 2\n"), 0) << err_.str();
    EXPECT_EQ(levelCalls_, std::vector<std::string>{"1 2"});
    EXPECT_NE(runner_->GetEngine(), nullptr);
    // A built-in command's name cannot be taken over, and the attempt is refused at once, so the
    // empty handler is never called.
    EXPECT_THROW(runner_->AddCommand("frame", 0, 0, {}), test::BuildFault);
}

}  // namespace
}  // namespace hf
