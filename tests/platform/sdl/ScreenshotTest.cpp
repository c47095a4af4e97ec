#include <gtest/gtest.h>

#include <SDL_image.h>

#include <fstream>
#include <sstream>

#include "SoftwareCanvas.h"
#include "platform/Backend.h"
#include "platform/runner/ScriptRunner.h"

namespace hf::test {
namespace {

class ScreenshotTest : public testing::Test {
protected:
    void SetUp() override {
        dir = TestFolder(testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir / "assets/scenes");
        std::ofstream(dir / "assets/scenes/Shot.scene")
            << "object Camera pos=0,0,-10\n  camera ortho=5 main=1 bg=0,0,1,1\n";
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Runs `script` in a runner; returns its exit code.
    int Run(const std::string& script) {
        ScriptRunner runner({"Shot", dir / "assets", dir / "data"});
        std::istringstream in(script);
        return runner.Run(in, "test.script", out, err);
    }

    std::filesystem::path dir;
    std::ostringstream out, err;
};

TEST_F(ScreenshotTest, WritesTheListAtItsSizeTheRightWayUp) {
    DrawList list;
    list.width = 30, list.height = 20;
    list.Add(DrawItem::Kind::Clear).color = {1, 0, 0, 1};
    DrawItem& rect = list.Add(DrawItem::Kind::Rect);
    rect.rect = {0, 0, 30, 5};
    rect.color = {0, 1, 0, 1};
    ASSERT_EQ(WriteScreenshot(list, dir / "shot.png"), "");
    SDL_Surface* loaded = IMG_Load((dir / "shot.png").c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    EXPECT_EQ(shot->w, 30);
    EXPECT_EQ(shot->h, 20);
    EXPECT_EQ(PixelOf(*shot, 3, 19).g, 255);  // the rectangle lies along the bottom
    EXPECT_EQ(PixelOf(*shot, 3, 0).r, 255);
    SDL_FreeSurface(shot);
    SDL_FreeSurface(loaded);
}

TEST_F(ScreenshotTest, TheRunnerCommandShootsTheFrameDrawnLast) {
    std::string file = (dir / "frame.png").string();
    ASSERT_EQ(Run("screen 30 40\nframe\nscreenshot " + file + "\n"), ScriptRunner::kExitDone)
        << err.str();
    SDL_Surface* shot = IMG_Load(file.c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 30);
    EXPECT_EQ(shot->h, 40);
    SDL_FreeSurface(shot);
}

TEST_F(ScreenshotTest, FailuresAreScriptErrorsThatSayWhy) {
    const std::pair<std::string, std::string> cases[] = {
        {"screenshot " + (dir / "early.png").string(), "no frame has been drawn yet"},
        {"frame\nscreenshot " + (dir / "missing/folder/x.png").string(), "cannot write"},
    };
    for (const auto& [script, why] : cases) {
        err.str("");
        EXPECT_EQ(Run(script + "\n"), ScriptRunner::kExitScriptError) << script;
        EXPECT_NE(err.str().find("screenshot: " + why), std::string::npos) << err.str();
    }
}

}  // namespace
}  // namespace hf::test
