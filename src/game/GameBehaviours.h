// The one place where the game registers its behaviours and sounds with the
// engine and its commands with the headless scenario runner.
#pragma once

namespace hf {
class ScriptRunner;
}

namespace game {

// The scene the game starts in, as a player's launch does.
inline constexpr const char* kBootScene = "Boot";
// The main menu; with the boot scene, where the platform's own back leaves the app.
inline constexpr const char* kMenuScene = "Menu";

// Registers every behaviour type the scene files name and every sound the game
// plays (game/sound/GameSounds.h); call once at start-up.
void RegisterGameBehaviours();
// Adds the game's own scenario commands to `runner`.
void RegisterRunnerCommands(hf::ScriptRunner& runner);

}  // namespace game
