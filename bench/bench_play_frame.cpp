// One frame of the play scene on a 12-piece level with one piece being
// dragged, and one GUI pass of its controller alone.
#include <benchmark/benchmark.h>

#include "PlaySceneBench.h"
#include "game/GameBehaviours.h"
#include "game/play/PlayScript.h"
#include "platform/core/Engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/scene/Object.h"

namespace {

constexpr float kDt = 1.0f / 60;

// The play scene of difficulty 1 with piece 0 picked up, the pieces at rest.
class DraggingScene {
public:
    DraggingScene() : engine_(backend_, bench::PlaySceneConfig("hexfill-bench-play")) {
        game::RegisterGameBehaviours();
        bench::ChooseTwelvePieceLevel();
        engine_.Boot();
        for (int i = 0; i < 100; ++i) engine_.Frame(kDt);
        const hf::Vec3 anchor =
            engine_.CurrentScene().Find("MastCubesGroup/MastCube0")->Child(0)->WorldPosition();
        Push(hf::InputEvent::Kind::FingerDown, ScreenOf(anchor));
        engine_.Frame(kDt);
    }
    game::PlayScript& Play() {
        return *engine_.CurrentScene().Find("PlayControl")->GetBehaviour<game::PlayScript>();
    }
    // Piece 0 is still held: it stands at the dragged pieces' depth.
    bool Dragging() {
        return engine_.CurrentScene().Find("MastCubesGroup/MastCube0")->WorldPosition().z == -1;
    }
    // A finger move to one of two points, in turn, then a frame.
    void MoveAndFrame() {
        step_ = !step_;
        Push(hf::InputEvent::Kind::FingerMove, ScreenOf({step_ ? 1.0f : -1.0f, 3, 0}));
        engine_.Frame(kDt);
    }
    hf::Engine& Engine() { return engine_; }

private:
    hf::Vec2 ScreenOf(hf::Vec3 world) { return bench::ScreenOf(engine_, world); }
    void Push(hf::InputEvent::Kind kind, hf::Vec2 at) { engine_.GetInput().Push({kind, 0, at}); }

    hf::HeadlessBackend backend_;
    hf::Engine engine_;
    bool step_ = false;
};

void BM_PlayFrameDragging12Pieces(benchmark::State& state) {
    DraggingScene scene;
    for (auto _ : state) scene.MoveAndFrame();
    state.counters["selected"] = scene.Dragging();
    state.counters["guiPasses"] = scene.Engine().Config().guiPasses;
}
BENCHMARK(BM_PlayFrameDragging12Pieces)->Unit(benchmark::kMicrosecond);

void BM_PlayGuiPassDragging12Pieces(benchmark::State& state) {
    DraggingScene scene;
    scene.MoveAndFrame();
    scene.MoveAndFrame();
    game::PlayScript& play = scene.Play();
    for (auto _ : state) play.OnGui();
    state.counters["selected"] = scene.Dragging();
}
BENCHMARK(BM_PlayGuiPassDragging12Pieces)->Unit(benchmark::kMicrosecond);

}  // namespace
