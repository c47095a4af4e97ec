// The engine presents a frame only when it draws something new: none on a
// still screen, one a second on a level whose clock ticks, every one of a drag.
#include <gtest/gtest.h>

#include <memory>

#include "DraggingPlay.h"
#include "game/frontend/NavigationState.h"
#include "platform/headless/HeadlessBackend.h"
#include "support/ScratchFolder.h"

namespace hf::test {
namespace {

// The shipped game opened on `scene`, as level selection or the menu would open it.
class Opened {
public:
    Opened(const std::string& scene, int difficulty) : folder("hexfill-presented") {
        game::RegisterGameBehaviours();
        game::navigationState.Reset();
        game::navigationState.SelDiff = difficulty;
        EngineConfig config;
        config.bootScene = scene;
        config.dataDir = folder.Path();
        config.logToStderr = false;
        config.seed = 1;
        engine = std::make_unique<Engine>(backend, config);
        engine->Boot();
    }
    // The frames presented among the next `frames`.
    long Presented(int frames) {
        long before = backend.FramesPresented();
        for (int i = 0; i < frames; ++i) engine->Frame(kNominalFrameTime);
        return backend.FramesPresented() - before;
    }

    ScratchFolder folder;
    HeadlessBackend backend;
    std::unique_ptr<Engine> engine;
};

TEST(PresentedFramesTest, StillScreensPresentNothingOnceSettled) {
    struct Case {
        const char* scene;
        int difficulty;
    };
    for (const Case& c : {Case{"Menu", 0}, Case{"Level", 0}, Case{"Level", 1}}) {
        SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(c.difficulty));
        Opened game(c.scene, c.difficulty);
        EXPECT_GE(game.Presented(300), 1);  // the first frame, and any entrance
        EXPECT_EQ(game.Presented(600), 0);
    }
}

TEST(PresentedFramesTest, AnUntouchedLevelPresentsTheClockOnceASecond) {
    Opened game("MainGame", 0);
    game.Presented(300);  // the level's start effect
    while (game.Presented(1) == 0) continue;
    EXPECT_EQ(game.Presented(270), 4);  // 4.5 s after a tick
}

TEST(PresentedFramesTest, ADragPresentsEveryFrame) {
    HeadlessBackend backend;
    DraggingPlay play(backend, "hexfill-presented-drag",
                      [](Engine& engine, InputEvent::Kind kind, Vec2 at) {
                          engine.GetInput().Push({kind, 0, at});
                      });
    play.DragFrames(1);  // to where the finger went down: nothing moves
    long before = backend.FramesPresented();
    play.DragFrames(120);
    EXPECT_EQ(backend.FramesPresented() - before, 120);
}

}  // namespace
}  // namespace hf::test
