// The desktop's frame loop: runs the engine in the window until the game
// quits or the window is closed, one frame per display refresh. While the
// window is in the background the loop only waits for it to come back.
//
// While nothing moves (Engine::SecondsUntilChange) it waits for input, up to
// the refresh before the next timed change and at most kMostQuietWait, then
// runs the frames the wait skipped at once, one refresh each and without
// input, and goes on from the refresh where it woke: engine time and every
// step come out as in a steady loop, and input is taken at the same frame.
//
// HEXFILL_FRAME_LOG=FILE writes a line a frame: its start in seconds of the
// monotonic clock, its processor time in ms, 1 if presented, 1 if caught up.
#include <time.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Log.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlBackend.h"

namespace hf {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kBackgroundWaitMs = 250;
constexpr const char* kIconSprite = "SpriteCubes/Hex/cube_1";

double Seconds(Clock::time_point t) {
    return std::chrono::duration<double>(t.time_since_epoch()).count();
}

Clock::time_point TimePoint(double seconds) {
    return Clock::time_point(
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)));
}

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

// The frame log of HEXFILL_FRAME_LOG, when it is set.
class FrameLog {
public:
    FrameLog() {
        const char* file = std::getenv("HEXFILL_FRAME_LOG");
        if (file && *file && !(out_ = std::fopen(file, "w")))
            LogLine(std::string("desktop: cannot write the frame log ") + file);
    }
    ~FrameLog() {
        if (out_) std::fclose(out_);
    }
    void Add(Clock::time_point start, double cpuMs, bool presented, bool caughtUp) {
        if (!out_) return;
        double t = std::chrono::duration<double>(start.time_since_epoch()).count();
        std::fprintf(out_, "%.6f %.3f %d %d\n", t, cpuMs, presented, caughtUp);
    }

private:
    std::FILE* out_ = nullptr;
};

constexpr std::chrono::milliseconds kMostQuietWait{500};

}  // namespace

bool SdlBackend::RunLoop(Engine& engine) {
    screenshotFolder_ = engine.Config().dataDir / "screenshots";
    SetIcon(engine.Config().assetDir / (std::string(kIconSprite) + ".png"));
    FrameClock clock;
    FrameCpuTimes cpu;
    FrameLog log;
    auto frame = [&](float dt, bool caughtUp) {
        double start = ProcessCpuMs();
        engine.Frame(dt);
        cpu.Add(ProcessCpuMs() - start);
        log.Add(TimePoint(clock.Last()), ProcessCpuMs() - start, engine.LastFramePresented(),
                caughtUp);
    };
    Clock::time_point due = Clock::now();  // when the next frame is to start
    while (!engine.QuitRequested() && !CloseRequested()) {
        if (Suspended()) {  // the engine makes the first frame back a nominal one
            WaitForEvents(kBackgroundWaitMs);
            continue;
        }
        // Without a presented frame's vsync the loop keeps the refresh's pace
        // itself (within a refresh of now: never a burst of late frames) and
        // leaves the processor between frames.
        auto refresh = RefreshInterval();
        due = std::clamp(due + refresh, Clock::now() - refresh, Clock::now() + refresh);
        if (!vsync_ || !engine.LastFramePresented()) std::this_thread::sleep_until(due);
        frame(clock.Next(Seconds(Clock::now())), false);
        int skipped = WaitWhileQuiet(engine, TimePoint(clock.Last()));
        for (int i = 0; i < skipped; ++i) {
            clock.MoveLastOn(std::chrono::duration<double>(refresh).count());
            holdingEvents_ = true;
            frame(std::chrono::duration<float>(refresh).count(), true);
            holdingEvents_ = false;
        }
        if (skipped > 0) due = TimePoint(clock.Last());
    }
    cpu.Report();
    audio_->ReportStartDelays();
    return true;
}

// Waits while the game is quiet, from the frame started at `last`; returns
// how many refreshes went by without their frame.
int SdlBackend::WaitWhileQuiet(Engine& engine, Clock::time_point last) {
    auto refresh = RefreshInterval();
    auto quiet = std::chrono::duration<double>(engine.SecondsUntilChange());
    auto wait = std::min<std::chrono::duration<double>>(quiet - refresh, kMostQuietWait);
    if (wait < refresh * 2 || CloseRequested() || engine.QuitRequested()) return 0;
    auto until = last + std::chrono::duration_cast<Clock::duration>(wait);
    WaitForAnEvent(static_cast<int>(
        std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count()));
    auto slept = std::min(Clock::now(), until) - last;
    return static_cast<int>(slept / refresh);
}

}  // namespace hf
