// The desktop renderer on SDL's software renderer (the screenshot path; no
// display): the rasterising cost a frame adds on a machine without a graphics
// driver, on the twelve-piece level with a piece being dragged. Each frame
// draws the list with the piece moved from where the last frame had it. The
// "memcpys" counter is the frame's time over that of a plain copy of a frame
// of the same size measured in the same run, before the frames.
#ifdef HEXFILL_HAVE_SDL
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "PlaySceneBench.h"
#include "game/GameBehaviours.h"
#include "platform/core/Engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/scene/Object.h"
#include "platform/sdl/SdlRenderer.h"

namespace {

// The lists of two frames of one drag, the piece at two places; the engine
// stays, as its sprites are what the lists point to.
class DraggingFrames {
public:
    explicit DraggingFrames(hf::ScreenSize size)
        : backend_(size), engine_(backend_, bench::PlaySceneConfig("hexfill-bench-draw")) {
        game::RegisterGameBehaviours();
        bench::ChooseTwelvePieceLevel();
        engine_.Boot();
        for (int i = 0; i < 100; ++i) engine_.Frame(1.0f / 60);
        hf::Vec2 at = bench::ScreenOf(
            engine_,
            engine_.CurrentScene().Find("MastCubesGroup/MastCube0")->Child(0)->WorldPosition());
        Push(hf::InputEvent::Kind::FingerDown, at);
        for (hf::DrawList& list : lists) {
            at.y += size.height / 10.0f;
            Push(hf::InputEvent::Kind::FingerMove, at);
            list.CopyFrom(engine_.LastDrawList());
        }
    }
    hf::DrawList lists[2];

private:
    void Push(hf::InputEvent::Kind kind, hf::Vec2 at) {
        engine_.GetInput().Push({kind, 0, at});
        engine_.Frame(1.0f / 60);
    }
    hf::HeadlessBackend backend_;
    hf::Engine engine_;
};

// Seconds a memcpy of one frame of `size` takes, the best of a few.
double FrameCopySeconds(hf::ScreenSize size) {
    std::vector<uint32_t> from(static_cast<size_t>(size.width) * size.height, 1), to(from.size());
    double best = 1;
    for (int i = 0; i < 20; ++i) {
        auto start = std::chrono::steady_clock::now();
        std::memcpy(to.data(), from.data(), from.size() * 4);
        benchmark::DoNotOptimize(to.data());
        best = std::min(
            best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

// `from` with its Clear in another shade of blue.
hf::DrawList WithClearBlue(const hf::DrawList& from, float blue) {
    hf::DrawList list;
    list.CopyFrom(from, 0);
    hf::DrawItem& clear = list.Add(hf::DrawItem::Kind::Clear);
    clear = from[0];
    clear.color.b = blue;
    for (size_t i = 1; i < from.Count(); ++i) list.Add(from[i].kind) = from[i];
    return list;
}

// Draws the lists made by `lists(frames)` in turn, one a frame.
template <class Lists>
void DrawFrames(benchmark::State& state, Lists lists) {
    hf::ScreenSize size{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    DraggingFrames frames(size);
    const std::vector<hf::DrawList> drawn = lists(frames);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    double copy = FrameCopySeconds(size);
    {
        hf::SdlRenderer drawer(renderer);
        for (int i = 0; i < 4; ++i) drawer.Draw(drawn[i % drawn.size()]);  // makes the textures
        size_t frame = 0;
        auto start = std::chrono::steady_clock::now();
        for (auto _ : state) {
            drawer.Draw(drawn[frame++ % drawn.size()]);
            SDL_RenderPresent(renderer);
        }
        double each =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
            static_cast<double>(state.iterations());
        state.counters["memcpys"] = each / copy;
        state.counters["memcpy_ms"] = copy * 1e3;
    }
    state.counters["items"] = static_cast<double>(drawn[0].Count());
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

// A frame of the drag: the board, the resting pieces and the background as
// the last frame had them, the piece moved.
void BM_SoftwareDrawDraggingFrame(benchmark::State& state) {
    DrawFrames(state, [](const DraggingFrames& frames) {
        return std::vector<hf::DrawList>{frames.lists[0], frames.lists[1]};
    });
}
BENCHMARK(BM_SoftwareDrawDraggingFrame)
    ->Args({425, 921})
    ->Args({1080, 2340})
    ->Unit(benchmark::kMillisecond);

// Frames with nothing in common with the one before (the Clear changes
// colour): every item is drawn, as on the first frame of a drag.
void BM_SoftwareDrawWholeFrame(benchmark::State& state) {
    DrawFrames(state, [](const DraggingFrames& frames) {
        std::vector<hf::DrawList> lists;
        for (int i = 0; i < 6; ++i) lists.push_back(WithClearBlue(frames.lists[i % 2], i / 100.0f));
        return lists;
    });
}
BENCHMARK(BM_SoftwareDrawWholeFrame)
    ->Args({425, 921})
    ->Args({1080, 2340})
    ->Unit(benchmark::kMillisecond);

}  // namespace
#endif
