#include "game/sound/GameSounds.h"

#include "platform/audio/Audio.h"
#include "platform/audio/SoundSynth.h"

namespace game::sounds {
namespace {

// Equal-tempered notes of C major, in hertz.
constexpr float kC4 = 261.63f, kE4 = 329.63f, kG4 = 392.00f;
constexpr float kC5 = 523.25f, kE5 = 659.26f, kG5 = 783.99f, kA5 = 880.00f;
constexpr float kC6 = 1046.50f, kE6 = 1318.51f, kG6 = 1567.98f;

std::vector<float> Lift() {
    hf::SoundParts parts;
    parts.tones.push_back({.envelope = {.length = 0.06f, .gain = 0.14f, .rise = 0.004f},
                           .hz = kG5,
                           .toHz = kA5,
                           .overtone = 0.15f});
    return hf::Synthesise(parts);
}

std::vector<float> Snap() {
    hf::SoundParts parts;
    parts.tones.push_back({.envelope = {.length = 0.1f, .gain = 0.2f, .rise = 0.0015f, .fall = 9},
                           .hz = kC5,
                           .overtone = 0.3f});
    parts.tones.push_back(
        {.envelope = {.length = 0.05f, .gain = 0.05f, .rise = 0.0015f}, .hz = kG5});
    parts.noises.push_back(
        {.envelope = {.length = 0.012f, .gain = 0.12f, .rise = 0.0005f}, .brightness = 0.35f});
    return hf::Synthesise(parts);
}

// The same glide an octave apart, the lower one quieter.
std::vector<float> Return() {
    hf::SoundParts parts;
    parts.tones.push_back({.envelope = {.length = 0.12f, .gain = 0.13f, .rise = 0.006f, .fall = 5},
                           .hz = kE5,
                           .toHz = kC5,
                           .overtone = 0.1f});
    parts.tones.push_back({.envelope = {.length = 0.12f, .gain = 0.04f, .rise = 0.006f, .fall = 5},
                           .hz = kE4,
                           .toHz = kC4});
    return hf::Synthesise(parts);
}

// C5 E5 G5 C6 one after another, each ringing on under the next, over a soft
// G4, with a high E6 as the chord settles; all end together at 0.9 s.
std::vector<float> Flourish() {
    constexpr float kEnd = 0.9f, kStep = 0.08f;
    hf::SoundParts parts;
    const float arpeggio[] = {kC5, kE5, kG5, kC6};
    for (int i = 0; i < 4; ++i) {
        const float at = kStep * static_cast<float>(i);
        parts.tones.push_back(
            {.envelope =
                 {.at = at, .length = kEnd - at, .gain = 0.08f, .rise = 0.006f, .fall = 4.5f},
             .hz = arpeggio[i],
             .overtone = 0.25f});
    }
    parts.tones.push_back(
        {.envelope = {.length = kEnd, .gain = 0.04f, .rise = 0.03f, .fall = 4}, .hz = kG4});
    parts.tones.push_back(
        {.envelope = {.at = 0.3f, .length = kEnd - 0.3f, .gain = 0.03f, .rise = 0.004f, .fall = 6},
         .hz = kE6});
    return hf::Synthesise(parts);
}

std::vector<float> Hint() {
    hf::SoundParts parts;
    parts.tones.push_back(
        {.envelope = {.length = 0.24f, .gain = 0.07f, .rise = 0.004f}, .hz = kE6});
    parts.tones.push_back(
        {.envelope = {.at = 0.07f, .length = 0.23f, .gain = 0.06f, .rise = 0.004f}, .hz = kG6});
    return hf::Synthesise(parts);
}

std::vector<float> Button() {
    hf::SoundParts parts;
    parts.tones.push_back(
        {.envelope = {.length = 0.03f, .gain = 0.08f, .rise = 0.001f, .fall = 8}, .hz = kC6});
    parts.noises.push_back(
        {.envelope = {.length = 0.004f, .gain = 0.03f, .rise = 0.0005f}, .brightness = 0.6f});
    return hf::Synthesise(parts);
}

}  // namespace

void RegisterGameSounds() {
    hf::SoundRegistry& registry = hf::SoundRegistry::Global();
    registry.Register(kLift, Lift);
    registry.Register(kSnap, Snap);
    registry.Register(kReturn, Return);
    registry.Register(kFlourish, Flourish);
    registry.Register(kHint, Hint);
    registry.Register(hf::kButtonSound, Button);
}

}  // namespace game::sounds
