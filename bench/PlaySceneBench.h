// Shared by the benchmarks that run the play scene headless.
#pragma once

#include <filesystem>
#include <string>

#include "game/frontend/MenuScript.h"
#include "game/level/LevelTables.h"
#include "game/play/PlayScript.h"
#include "platform/core/Engine.h"
#include "platform/math/CameraMath.h"

namespace bench {

constexpr int kPieces = 12;

// The play scene opens on the first hard level with twelve pieces, the most a level has.
inline void ChooseTwelvePieceLevel() {
    game::MenuScript::SelDiff = 1;
    game::MenuScript::SelLevel = 0;
    for (int rel = 0; rel < game::kLevelsPerDifficulty; ++rel) {
        game::BoardModel level;
        game::ParseDefinition(level, game::LevelDefinition(1, rel));
        if (game::IndexPieces(level) == kPieces) {
            game::MenuScript::SelLevel = rel;
            return;
        }
    }
}

// The shipped play scene, with its store in a scratch folder of its own.
inline hf::EngineConfig PlaySceneConfig(const std::string& dataFolder) {
    hf::EngineConfig config;
    config.bootScene = "MainGame";
    config.dataDir = std::filesystem::temp_directory_path() / dataFolder;
    config.logToStderr = false;
    config.seed = 1;
    return config;
}

// Where the main camera shows a world point.
inline hf::Vec2 ScreenOf(hf::Engine& engine, hf::Vec3 world) {
    hf::Vec3 s = hf::WorldToScreenPoint(*engine.MainCamera(), engine.Screen(), world);
    return {s.x, s.y};
}

}  // namespace bench
