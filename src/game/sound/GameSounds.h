// The game's sounds, by name: made in code at start-up (no sound files), all
// soft and short and on the notes of C major, so that they sit well together.
//   lift      a piece picked up: a small rising blip
//   snap      a piece taken by the board: a wooden click with a low tone
//   return    a piece sent back to the tray or to where it was: a soft falling glide
//   flourish  the board completed: a rising arpeggio that rings out as a chord
//   hint      a hint shown: two high bell notes
//   button    any button pressed (hf::kButtonSound): a short, quiet tick
#pragma once

namespace game::sounds {

inline constexpr const char* kLift = "lift";
inline constexpr const char* kSnap = "snap";
inline constexpr const char* kReturn = "return";
inline constexpr const char* kFlourish = "flourish";
inline constexpr const char* kHint = "hint";

// The light buzz that goes with a snap, where the device can vibrate.
inline constexpr int kSnapBuzzMs = 12;

// Registers every sound above, and the button sound, with the engine's SoundRegistry.
void RegisterGameSounds();

}  // namespace game::sounds
