/*
 * Checks PNG screenshots in two ways: by handing WriteScreenshot a draw list made by hand, and by
 * running scripts with the screenshot command through ScriptRunner. The fixture gives each test a
 * folder with a scene of one camera, and Run collects what the runner prints in streams that the
 * tests read. The failure tests first put an obstacle in the way, then check the exact message and
 * what is left on the disk.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "SoftwareCanvas.h"
#include "platform/Backend.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/runner/ScriptRunner.h"

namespace hf::test {
namespace {

class ScreenshotTest : public testing::Test {
protected:
    void SetUp() override {
        // Named after the running test, so that no two tests of this class share a folder.
        dir = TestFolder(testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir / "assets/scenes");
        std::ofstream(dir / "assets/scenes/Shot.scene")
            << "object Camera pos=0,0,-10\n  camera ortho=5 main=1 bg=0,0,1,1\n";
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Runs `script` in a runner; returns its exit code.
    int Run(const std::string& script) {
        // A new runner for each script, so no frame drawn by an earlier one counts.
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
    // The list measures y upwards from the bottom and the PNG counts rows downwards, so y 0 to 5
    // of a 20 high image fills rows 15 to 19. Row 19 is green and row 0 keeps the red of the
    // clear.
    rect.rect = {0, 0, 30, 5};
    rect.color = {0, 1, 0, 1};
    ASSERT_EQ(WriteScreenshot(list, PosixFiles(), dir / "shot.png"), "");
    SDL_Surface* loaded = IMG_Load((dir / "shot.png").c_str());
    ASSERT_NE(loaded, nullptr);
    // IMG_Load picks a pixel format to suit the file; converting gives the bytes in R, G, B, A
    // order before single pixels are read.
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

// A folder that takes no new file: one of mode 0500, or, for root, who writes
// there all the same, the kernel's sysfs.
std::filesystem::path ReadOnlyFolder(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir / "read-only");
    chmod((dir / "read-only").c_str(), 0500);
    // The mode does not bind root, so the answer of access decides, not the mode that was set.
    return access((dir / "read-only").c_str(), W_OK) != 0 ? dir / "read-only" : "/sys";
}

// Each is a script error that names the file, and nothing is written: the
// runner neither waits on a FIFO nor fills a device.
TEST_F(ScreenshotTest, FailuresAreScriptErrorsThatNameTheFileAndSayWhy) {
    ASSERT_EQ(mkfifo((dir / "fifo.png").c_str(), 0644), 0);
    const std::string readOnly = (ReadOnlyFolder(dir) / "x.png").string();
    const std::string missing = (dir / "missing/folder/x.png").string();
    const std::string fifo = (dir / "fifo.png").string();
    // Each pair is a script and the reason its error must give.
    const std::pair<std::string, std::string> cases[] = {
        {"screenshot " + (dir / "early.png").string(), "no frame has been drawn yet"},
        {"frame\nscreenshot " + missing,
         "cannot write " + missing + " (create x.png.tmp: No such file or directory)"},
        {"frame\nscreenshot " + readOnly,
         "cannot write " + readOnly + " (create x.png.tmp: Permission denied)"},
        {"frame\nscreenshot " + fifo, "cannot write " + fifo + " (not a regular file)"},
        {"frame\nscreenshot /dev/full", "cannot write /dev/full (not a regular file)"},
    };
    for (const auto& [script, why] : cases) {
        // Run adds to the same stream each time, and the message is compared whole.
        err.str("");
        EXPECT_EQ(Run(script + "\n"), ScriptRunner::kExitScriptError) << script;
        EXPECT_EQ(err.str(), "test.script:" + std::string(script[0] == 'f' ? "2" : "1") +
                                 ": screenshot: " + why + "\n");
    }
    // The FIFO must still be one: not replaced by an image, and no temporary file left beside it.
    EXPECT_EQ(std::filesystem::status(dir / "fifo.png").type(), std::filesystem::file_type::fifo);
    EXPECT_FALSE(std::filesystem::exists(dir / "fifo.png.tmp"));
}

// A disk that takes no more bytes, played by a file size limit in a child
// process: the image is not half written, and the run does not end well.
TEST_F(ScreenshotTest, AFullDiskIsAScriptErrorAndLeavesTheOldImage) {
    const std::filesystem::path file = dir / "shot.png";
    std::ofstream(file) << "old";
    // The limit holds for a whole process and a lowered hard limit cannot be raised again without
    // privilege, so a child takes it.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default this signal kills a process that writes past the limit. Ignored, it lets the
        // write fail with "File too large", which the runner can then report.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{64, 64};
        setrlimit(RLIMIT_FSIZE, &limit);
        int code = Run("screen 30 40\nframe\nscreenshot " + file.string() + "\n");
        bool said = err.str() == "test.script:3: screenshot: cannot write " + file.string() +
                                     " (write shot.png.tmp: File too large)\n";
        // _exit ends the child without running TearDown, which would delete the folder the parent
        // still has to look at. The code is 0 only if both the exit code and the message were
        // right, as the parent learns nothing else from the child.
        _exit(code == ScriptRunner::kExitScriptError && said ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    std::ifstream in(file);
    // The new image goes to shot.png.tmp first, so a write that fails there leaves the old content
    // whole.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
    EXPECT_FALSE(std::filesystem::exists(dir / "shot.png.tmp"));
}

}  // namespace
}  // namespace hf::test
