// From a touch to its sound on the desktop backend, run in real time on SDL's
// display-less video and audio drivers: a mouse press is pushed into SDL's
// queue at a random moment of the frame; the GUI pass that sees it plays a
// sound, as a pick plays the lift; the audio callback that next asks for a
// buffer begins it. Each iteration's time is press to first sample handed to
// the device, plus one buffer for the device to start playing it. Counters
// split it: the wait for the frame, and the wait for the callback.
#ifdef HEXFILL_HAVE_SDL
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlBackend.h"

namespace {

using Clock = std::chrono::steady_clock;

std::atomic<Clock::rep> g_playedAt{0};
std::atomic<int> g_plays{0};
std::atomic<bool> g_done{false};

// Plays "probe" in the first GUI pass that sees a touch begin; quits when the bench is done.
class TouchProbe : public hf::Behaviour {
public:
    void Update() override {
        played_ = false;
        if (g_done) GetEngine().Quit();
    }
    void OnGui() override {
        const hf::Input& input = GetEngine().GetInput();
        if (played_ || input.TouchCount() == 0) return;
        if (input.GetTouch(0).phase != hf::TouchPhase::Began) return;
        played_ = true;
        GetEngine().GetAudio().Play("probe");
        g_playedAt = Clock::now().time_since_epoch().count();
        ++g_plays;
    }

private:
    bool played_ = false;
};

std::filesystem::path WriteProbeScene() {
    const auto root = std::filesystem::temp_directory_path() / "hexfill-bench-latency";
    std::filesystem::create_directories(root / "scenes");
    std::ofstream(root / "scenes/Probe.scene") << "object Camera pos=0,0,-10\n"
                                                  "  camera ortho=5 main=1\n"
                                                  "object Probe\n"
                                                  "  behaviour TouchProbe\n";
    return root;
}

void PushMouse(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = e.button.y = 10;
    SDL_PushEvent(&e);
}

template <class Test>
bool Await(Test done) {
    for (int i = 0; i < 20000 && !done(); ++i)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    return done();
}

void BM_TouchToFirstSample(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    hf::BehaviourRegistry::Global().Register<TouchProbe>("TouchProbe");
    hf::SoundRegistry::Global().Register("probe", [] { return std::vector<float>(2400, 0.1f); });
    std::atomic<hf::SdlAudio*> audio{nullptr};
    g_done = false;
    std::thread loop([&] {
        std::unique_ptr<hf::SdlBackend> backend = hf::SdlBackend::Open();
        if (!backend) return;
        hf::EngineConfig config;
        config.bootScene = "Probe";
        config.assetDir = WriteProbeScene();
        config.dataDir = config.assetDir / "data";
        config.logToStderr = false;
        hf::Engine engine(*backend, config);
        engine.Boot();
        audio = &static_cast<hf::SdlAudio&>(backend->AudioOutput());
        backend->RunLoop(engine);
    });
    if (!Await([&] { return audio.load() != nullptr; })) state.SkipWithError("no SDL backend");
    std::mt19937 random(7);
    std::uniform_int_distribution<int> phase(0, 16667);  // microseconds: anywhere in a frame
    const double buffer = hf::SdlAudio::kBufferSamples / static_cast<double>(hf::kSoundRate);
    double frameWait = 0, callbackWait = 0, worst = 0;
    for (auto _ : state) {
        std::this_thread::sleep_for(std::chrono::microseconds(phase(random)));
        const int plays = g_plays, starts = static_cast<int>(audio.load()->StartDelays().size());
        const Clock::time_point pressed = Clock::now();
        PushMouse(SDL_MOUSEBUTTONDOWN);
        Await([&] { return g_plays > plays; });
        if (!Await([&] { return static_cast<int>(audio.load()->StartDelays().size()) > starts; })) {
            state.SkipWithError("a touch's sound never reached the device");
            break;
        }
        const Clock::time_point played{Clock::duration{g_playedAt.load()}};
        const double toFrame = std::chrono::duration<double>(played - pressed).count();
        const double toCallback = audio.load()->StartDelays().back() / 1000.0;
        frameWait += toFrame;
        callbackWait += toCallback;
        worst = std::max(worst, toFrame + toCallback + buffer);
        state.SetIterationTime(toFrame + toCallback + buffer);
        PushMouse(SDL_MOUSEBUTTONUP);
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
    g_done = true;
    loop.join();
    const double n = static_cast<double>(state.iterations());
    state.counters["frame_wait_ms"] = 1000 * frameWait / n;
    state.counters["callback_wait_ms"] = 1000 * callbackWait / n;
    state.counters["buffer_ms"] = 1000 * buffer;
    state.counters["worst_ms"] = 1000 * worst;
}
BENCHMARK(BM_TouchToFirstSample)->Iterations(100)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
#endif
