// The game on a platform: what every program that plays it does, whatever
// its backend.
#pragma once

#include <memory>

#include "platform/Backend.h"
#include "platform/core/Engine.h"

namespace app {

// Plays the game on `backend` (nullptr: the program says so and fails).
// Returns the program's exit code; where the platform owns the loop (the
// browser) it returns at once and the game lives on.
int PlayGame(std::unique_ptr<hf::PlatformBackend> backend, hf::EngineConfig config);

}  // namespace app
