// The player's one switch for sound and vibration, shown on a small button in
// the main menu and in level selection. It is kept in the preferences store
// under kSoundOffKey, an int: 1 when off; absent or 0 when on, so that a fresh
// install plays sound (any other value reads as off). The key is a setting's,
// apart from every record key.
#pragma once

#include <string>

namespace hf {
class Behaviour;
class Engine;
}  // namespace hf

namespace game {

inline constexpr const char* kSoundOffKey = "Settings.SoundOff";
// The switch's two faces.
inline constexpr const char* kSoundOnSprite = "Ui/sound_on";
inline constexpr const char* kSoundOffSprite = "Ui/sound_off";

// Turns the engine's audio on or off as the store says: once, at boot.
void ApplyStoredSoundSetting(hf::Engine& engine);
// Turns sound and vibration off when on, on when off, and stores the choice.
void ToggleSound(hf::Engine& engine);
// Shows the state on the image of the button at `path`: one face while sound is on, the other off.
void ShowSoundState(const hf::Behaviour& controller, const std::string& path);

}  // namespace game
