#include "app/Game.h"

#include <cstdio>
#include <cstdlib>

#include "game/GameBehaviours.h"
#include "game/records/RecordMergeRules.h"
#include "platform/ads/Sdk.h"
#include "platform/core/Error.h"

namespace app {

namespace {

// A running game; it outlives PlayGame where the platform calls the frames.
struct Game {
    Game(std::unique_ptr<hf::PlatformBackend> b, hf::EngineConfig config)
        : backend(std::move(b)), engine(*backend, std::move(config)) {}
    ~Game() { hf::ads::Sdk::Instance().Detach(); }

    std::unique_ptr<hf::PlatformBackend> backend;
    hf::Engine engine;
};

}  // namespace

int PlayGame(std::unique_ptr<hf::PlatformBackend> backend, hf::EngineConfig config) {
    if (!backend) {
        std::fprintf(stderr,
                     "hexfill: no window here; play a scenario with: hexfill --headless "
                     "--script tools/demo.script\n");
        return EXIT_FAILURE;
    }
    hf::PlatformBackend& platform = *backend;
    hf::SetFatalHandler([&platform](const std::string& message) {
        platform.ReportFatal(message);
        std::fprintf(stderr, "hexfill: fatal: %s\n", message.c_str());
        std::exit(hf::kExitFatal);
    });
    config.bootScene = game::kBootScene;
    config.rootScenes = {game::kBootScene, game::kMenuScene};
    game::RegisterGameBehaviours();
    auto game = std::make_unique<Game>(std::move(backend), std::move(config));
    game::records::SetRecordMergeRules(game->engine.GetPrefs());
    hf::ads::Sdk::Instance().Attach(game->engine);
    game->engine.Boot();
    if (!game->backend->RunLoop(game->engine)) {
        [[maybe_unused]] Game* livesOn = game.release();  // the platform calls its frames
        return EXIT_SUCCESS;
    }
    game.reset();
    hf::SetFatalHandler({});
    return EXIT_SUCCESS;
}

}  // namespace app
