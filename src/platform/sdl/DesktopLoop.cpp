// The desktop's frame loop: runs the engine in the window until the game
// quits or the window is closed, one frame per display refresh. While the
// window is in the background the loop only waits for it to come back.
#include <time.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/sdl/SdlBackend.h"

namespace hf {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kBackgroundWaitMs = 250;
constexpr const char* kIconSprite = "SpriteCubes/Hex/cube_1";

class FrameClock {
public:
    void Restart() { restarted_ = true; }
    // Seconds since the previous call, clamped; nominal after a restart.
    float Next() {
        Clock::time_point now = Clock::now();
        float dt = std::chrono::duration<float>(now - last_).count();
        last_ = now;
        if (restarted_) dt = kNominalFrameTime;
        restarted_ = false;
        return std::clamp(dt, 0.0f, kMaxFrameTime);
    }
    Clock::time_point Last() const { return last_; }

private:
    Clock::time_point last_ = Clock::now();
    bool restarted_ = true;
};

double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The processor time of the most recent frames, for the log line at exit.
class FrameCpuTimes {
public:
    void Add(double ms) { samples_[count_++ % samples_.size()] = ms; }
    void Report() {
        size_t n = std::min(count_, samples_.size());
        if (n == 0) return;
        std::sort(samples_.begin(), samples_.begin() + n);
        char line[160];
        std::snprintf(line, sizeof line,
                      "desktop: %zu frames; frame CPU time over the last %zu: median %.2f ms, "
                      "95th percentile %.2f ms",
                      count_, n, samples_[n / 2], samples_[n * 95 / 100]);
        LogLine(line);
    }

private:
    std::array<double, 1024> samples_{};
    size_t count_ = 0;
};

}  // namespace

bool SdlBackend::RunLoop(Engine& engine) {
    screenshotFolder_ = engine.Config().dataDir / "screenshots";
    SetIcon(engine.Config().assetDir / (std::string(kIconSprite) + ".png"));
    FrameClock clock;
    FrameCpuTimes cpu;
    while (!engine.QuitRequested() && !CloseRequested()) {
        if (Suspended()) {
            WaitForEvents(kBackgroundWaitMs);
            clock.Restart();
            continue;
        }
        // Without vsync the loop still leaves the processor between frames.
        if (!vsync_) std::this_thread::sleep_until(clock.Last() + RefreshInterval());
        double start = ProcessCpuMs();
        engine.Frame(clock.Next());
        cpu.Add(ProcessCpuMs() - start);
    }
    cpu.Report();
    return true;
}

}  // namespace hf
