// The engine's frame loop on a scene of 500 sprites and 20 texts.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Engine.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

std::filesystem::path WriteBenchAssets() {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / "hexfill-bench-frame";
    fs::create_directories(root / "scenes");
    fs::create_directories(root / "Ui");
    const unsigned char png[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13,
                                   'I',  'H', 'D', 'R', 0,    0,    0,    64,   0, 0, 0, 64};
    std::ofstream(root / "Ui/white.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png), 24);
    std::ofstream scene(root / "scenes/Bench.scene");
    scene << "object Camera pos=0,0,-10\n  camera ortho=13.5 main=1\n";
    for (int i = 0; i < 500; ++i)
        scene << "object S" << i << " pos=" << (i % 25) * 0.5f - 6 << "," << (i / 25) * 0.6f - 6
              << ",0\n  sprite path=Ui/white\n";
    scene << "object Canvas\n  canvas ref=1080,2340 match=0\n";
    for (int i = 0; i < 20; ++i)
        scene << "  object T" << i << "\n    rect anchor=0.5," << i * 0.05f << " size=400,80\n"
              << "    text \"Label " << i << "\" size=40\n";
    return root;
}

void BM_FrameLoop500Sprites20Texts(benchmark::State& state) {
    hf::HeadlessBackend backend;
    hf::EngineConfig config;
    config.bootScene = "Bench";
    config.assetDir = WriteBenchAssets();
    config.dataDir = config.assetDir / "data";
    config.logToStderr = false;
    config.seed = 1;
    hf::Engine engine(backend, config);
    engine.Boot();
    for (auto _ : state) engine.Frame(1.0f / 60);
    state.counters["items"] = static_cast<double>(engine.LastDrawList().Count());
}
BENCHMARK(BM_FrameLoop500Sprites20Texts)->Unit(benchmark::kMicrosecond);

}  // namespace
