// Shared by the benchmarks that run the play scene headless.
#pragma once

#include <filesystem>
#include <string>

#include "platform/CameraMath.h"
#include "platform/Engine.h"

namespace bench {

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
