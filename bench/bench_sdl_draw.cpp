// The desktop renderer drawing one play-scene frame with a piece being
// dragged, on SDL's software renderer (the screenshot path; no display): the
// rasterising cost a frame adds on a machine without a graphics driver.
#ifdef HEXFILL_HAVE_SDL
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "PlaySceneBench.h"
#include "game/GameBehaviours.h"
#include "game/play/PlayScript.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/SdlRenderer.h"

namespace {

// The first easy level at `size`, its first piece lifted and moved; the
// engine stays, as its sprites are what the draw list points to.
class DraggingFrame {
public:
    explicit DraggingFrame(hf::ScreenSize size)
        : backend_(size), engine_(backend_, bench::PlaySceneConfig("hexfill-bench-draw")) {
        game::RegisterGameBehaviours();
        engine_.Boot();
        for (int i = 0; i < 100; ++i) engine_.Frame(1.0f / 60);
        auto& play = *engine_.CurrentScene().Find("PlayControl")->GetBehaviour<game::PlayScript>();
        hf::Vec2 at = bench::ScreenOf(engine_, play.MastCubeGroupObj[0]->Child(0)->WorldPosition());
        Push(hf::InputEvent::Kind::FingerDown, {at.x, at.y});
        Push(hf::InputEvent::Kind::FingerMove, {at.x, at.y + size.height / 5.0f});
    }
    const hf::DrawList& List() const { return engine_.LastDrawList(); }

private:
    void Push(hf::InputEvent::Kind kind, hf::Vec2 at) {
        engine_.GetInput().Push({kind, 0, at});
        engine_.Frame(1.0f / 60);
    }
    hf::HeadlessBackend backend_;
    hf::Engine engine_;
};

void BM_SoftwareDrawDraggingFrame(benchmark::State& state) {
    hf::ScreenSize size{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    DraggingFrame frame(size);
    const hf::DrawList& list = frame.List();
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        hf::SdlRenderer drawer(renderer);
        drawer.Draw(list);  // loads the textures
        for (auto _ : state) {
            drawer.Draw(list);
            SDL_RenderPresent(renderer);
        }
    }
    state.counters["items"] = static_cast<double>(list.Count());
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_SoftwareDrawDraggingFrame)
    ->Args({425, 921})
    ->Args({1080, 2340})
    ->Unit(benchmark::kMillisecond);

}  // namespace
#endif
