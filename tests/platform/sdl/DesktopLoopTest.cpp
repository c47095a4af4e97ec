// The desktop loop on SDL's display-less video driver, with window events
// pushed as the system would send them.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

#include "SoftwareCanvas.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlBackend.h"

namespace hf::test {
namespace {

using WallClock = std::chrono::steady_clock;

// One frame as the probe saw it. dt and engineTime come from the engine's clock and wall from the
// system's steady clock, so that a test can compare how far each moved.
struct FrameRecord {
    float dt;
    double engineTime;
    WallClock::time_point wall;
    bool touchCancelled;
};

// Global because the scene file names LoopProbe and the engine makes it, which leaves the tests no
// object to hand their state to. Entry n-1 belongs to frame n, as frames count from 1.
std::vector<FrameRecord> frames;
// Must be set before each Run, since Update calls it unconditionally and an empty std::function
// throws. SetUp clears the frames but not this.
std::function<void(size_t frame, Engine& engine)> onFrame;

// Records every frame the engine runs and plays the test's part in it.
class LoopProbe : public Behaviour {
public:
    void Update() override {
        Input& input = GetEngine().GetInput();
        // The count is asked first, so that touch 0 is read only when there is one.
        bool cancelled = input.TouchCount() && input.GetTouch(0).phase == TouchPhase::Cancelled;
        // The record is added before onFrame is called, which makes frames.size() the number of
        // the current frame. An event pushed in frame 5 is handled after it, so its effect shows
        // in frames[5], the sixth record.
        frames.push_back(
            {GetEngine().DeltaTime(), GetEngine().Time(), WallClock::now(), cancelled});
        onFrame(frames.size(), GetEngine());
    }
};

void PushEvent(SDL_Event e) { SDL_PushEvent(&e); }

void PushWindowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = id;
    PushEvent(e);
}

// No button release is pushed by these tests, so the finger stays down until the loop itself
// cancels it.
void PushMouseDown() {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = e.button.y = 10;
    PushEvent(e);
}

class DesktopLoopTest : public testing::Test {
protected:
    void SetUp() override {
        // SDL reads this when video starts, so it has to be set before a backend is opened.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        dir = TestFolder("loop");
        std::filesystem::create_directories(dir / "assets/scenes");
        std::ofstream(dir / "assets/scenes/Loop.scene")
            << "object Camera pos=0,0,-10\n  camera ortho=5 main=1\n"
               "object Probe\n  behaviour LoopProbe\n";
        BehaviourRegistry::Global().Register<LoopProbe>("LoopProbe");
        frames.clear();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // The backend outlives the run, for what it recorded, until the next run.
    void Run() {
        // Assigning straight away would open the new backend while the old one still lived.
        backend.reset();  // one SDL backend at a time
        backend = SdlBackend::Open();
        ASSERT_NE(backend, nullptr);
        EngineConfig config;
        config.bootScene = "Loop";
        config.assetDir = dir / "assets";
        config.dataDir = dir / "data";
        config.logToStderr = false;
        config.logListener = [this](const std::string& line) { logLines.push_back(line); };
        // Local to this function, so the engine is gone when Run returns while the backend it used
        // lives on in the fixture.
        Engine engine(*backend, config);
        engine.Boot();
        backend->RunLoop(engine);
    }

    std::filesystem::path dir;
    std::vector<std::string> logLines;
    std::unique_ptr<SdlBackend> backend;
};

TEST_F(DesktopLoopTest, TimeStandsStillInTheBackgroundAndDoesNotJumpAfter) {
    std::thread restorer;
    onFrame = [&](size_t frame, Engine&) {
        if (frame == 2) PushMouseDown();
        if (frame == 5) {
            PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
            // No frame runs while the window is minimized, so onFrame could not push the event
            // that restores it. Another thread does, and SDL allows events to be pushed from any
            // thread.
            restorer = std::thread([] {
                std::this_thread::sleep_for(std::chrono::milliseconds(400));
                PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
            });
        }
        if (frame == 12) std::this_thread::sleep_for(std::chrono::milliseconds(250));
        if (frame == 20) PushEvent(SDL_Event{SDL_QUIT});
    };
    Run();
    // Joined before the first ASSERT, which may leave the test: destroying a thread that is still
    // joinable ends the whole program.
    restorer.join();
    ASSERT_EQ(frames.size(), 21u);          // the frame that sees the window closed is the last
    EXPECT_TRUE(frames[5].touchCancelled);  // the finger held as the app left
    auto gap = frames[6].wall - frames[5].wall;
    // The restorer sleeps 400 ms; the 50 ms less leave room for the time between pushing the event
    // and starting the sleep.
    EXPECT_GE(gap, std::chrono::milliseconds(350));
    // The first frame after the background gets an ordinary step instead of the 0.4 s that passed.
    EXPECT_FLOAT_EQ(frames[6].dt, kNominalFrameTime);
    EXPECT_FLOAT_EQ(frames[12].dt, kMaxFrameTime);  // after the slow frame
    double wall = std::chrono::duration<double>(frames.back().wall - frames.front().wall).count();
    // The sleeps put 0.4 + 0.25 = 0.65 s on the wall clock, while the frames after them report
    // only kNominalFrameTime and kMaxFrameTime. At least 0.45 s must therefore be missing from the
    // engine's time.
    EXPECT_LT(frames.back().engineTime - frames.front().engineTime, wall - 0.45);
    for (const FrameRecord& f : frames) EXPECT_LE(f.dt, kMaxFrameTime);
}

// A window hidden and shown again before the next frame (as some window systems do when a
// window is raised) lets go of the finger, and a sound that frame plays is heard.
TEST_F(DesktopLoopTest, AWindowHiddenAndShownWithinAFrameCancelsTheFingerAndKeepsTheSound) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SoundRegistry::Global().Register("loop-probe", [] { return std::vector<float>(2400, 0.1f); });
    onFrame = [&](size_t frame, Engine& engine) {
        if (frame == 2) PushMouseDown();
        if (frame == 3) {
            // Both events are in the queue before frame 4 starts, so the loop sees the window go
            // and come back without a frame in between.
            PushWindowEvent(SDL_WINDOWEVENT_HIDDEN);
            PushWindowEvent(SDL_WINDOWEVENT_SHOWN);
        }
        // Frame 4 is the one that sees the cancelled touch, frames[3], and so the one whose sound
        // could be lost with the window's return.
        if (frame == 4) engine.GetAudio().Play("loop-probe");
        if (frame == 30) PushEvent(SDL_Event{SDL_QUIT});
    };
    Run();
    ASSERT_EQ(frames.size(), 31u);
    EXPECT_TRUE(frames[3].touchCancelled);
    // Readable after the run only because Run leaves the backend alive.
    const auto& audio = static_cast<const SdlAudio&>(backend->AudioOutput());
    EXPECT_EQ(audio.StartDelays().size(), 1u) << "the sound of the frame that saw it back";
}

TEST_F(DesktopLoopTest, TheGameQuittingEndsTheLoop) {
    onFrame = [](size_t frame, Engine& engine) {
        if (frame == 3) engine.Quit();
    };
    Run();
    // Quit takes effect with the frame that calls it: 3 frames, not 4. Closing the window by
    // SDL_QUIT lets one more frame run, as the other tests count.
    EXPECT_EQ(frames.size(), 3u);
}

void PushF12() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_F12;
    PushEvent(e);
}

// F12 writes through the file layer: a PNG in screenshots/, or one log line
// that says why not, and the game goes on either way.
TEST_F(DesktopLoopTest, F12SavesAScreenshotOrSaysInOneLineWhyNot) {
    namespace fs = std::filesystem;
    const fs::path shots = dir / "data/screenshots";
    // plant puts the obstacle in place before the run, and said is how the one log line has to
    // begin.
    struct Case {
        const char* name;
        std::function<void()> plant;
        std::string said;
    };
    const Case cases[] = {
        {"nothing in the way", [] {}, "sdl: screenshot " + shots.string() + "/hexfill-"},
        {"a file in place of the folder", [&] { std::ofstream(shots) << "x"; },
         "sdl: screenshot failed: cannot make the folder " + shots.string()},
        {"a FIFO in place of the folder", [&] { ASSERT_EQ(mkfifo(shots.c_str(), 0644), 0); },
         "sdl: screenshot failed: cannot make the folder " + shots.string()},
        {"a folder that takes no file",
         [&] {
             fs::create_directories(shots);
             // Mode 0500 lets the owner list and enter the folder but not create files in it.
             chmod(shots.c_str(), 0500);
             // Root may write whatever the mode says, and then the folder is replaced by a link to
             // /sys.
             if (access(shots.c_str(), W_OK) != 0) return;
             fs::remove(shots);  // root writes there all the same: sysfs does not take files
             fs::create_directory_symlink("/sys", shots);
         },
         "sdl: screenshot failed: cannot write " + shots.string() + "/hexfill-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the obstacle of the case before. remove_all deletes a symbolic link itself and
        // does not follow it into /sys.
        fs::remove_all(dir / "data");
        // Made before plant runs, because neither a file nor a FIFO can be created in a folder
        // that does not exist.
        fs::create_directories(dir / "data");
        c.plant();
        logLines.clear();
        frames.clear();
        onFrame = [](size_t frame, Engine&) {
            // F12 comes in frame 2 and the quit in frame 5, so the six frames counted below show
            // that the game ran on after a failed screenshot too.
            if (frame == 2) PushF12();
            if (frame == 5) PushEvent(SDL_Event{SDL_QUIT});
        };
        Run();
        EXPECT_EQ(frames.size(), 6u);
        std::vector<std::string> said;
        for (const std::string& line : logLines)
            if (line.rfind("sdl: screenshot", 0) == 0) said.push_back(line);
        ASSERT_EQ(said.size(), 1u);
        // Compares the beginning only, as the rest of the file name or the reason is not fixed
        // here.
        EXPECT_EQ(said[0].rfind(c.said, 0), 0u) << said[0];
        if (said[0].find("failed") != std::string::npos) continue;
        // The line reads "sdl: screenshot " and then the path. The search starts at index 5, past
        // the first space, finds the one at 15, and the path begins at 16.
        const fs::path file = said[0].substr(said[0].find(' ', 5) + 1);
        // The folder must hold this file and nothing else, so a leftover temporary file would fail
        // here.
        EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(shots), {}),
                  std::vector<fs::path>{file});
        SDL_Surface* image = IMG_Load(file.c_str());
        EXPECT_NE(image, nullptr) << IMG_GetError();
        SDL_FreeSurface(image);
    }
}

TEST_F(DesktopLoopTest, TheWindowIsShapedLikeAPhoneHeldUpright) {
    // Hides the fixture's member of the same name, which is still empty because this test never
    // calls Run; so there is still one backend at a time.
    std::unique_ptr<SdlBackend> backend = SdlBackend::Open();
    ASSERT_NE(backend, nullptr);
    ScreenSize screen = backend->GetScreenSize();
    EXPECT_NEAR(static_cast<float>(screen.width) / screen.height, SdlBackend::kAspect, 0.01f);
    EXPECT_GT(screen.height, 300);
}

}  // namespace
}  // namespace hf::test
