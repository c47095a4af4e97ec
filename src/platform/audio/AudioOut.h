// What a platform sounds and vibrates with: the output half of the engine's
// audio (Audio.h), which is its only caller, on the main thread. The engine
// never calls Play or Vibrate while it is paused (the app in the background),
// nor Play for a sound it has not added.
//
// Sounds are mono, float samples in [-1, 1] at kSoundRate, numbered from 0 in
// the order they are added.
#pragma once

#include <span>
#include <string>

namespace hf {

inline constexpr int kSoundRate = 48000;

class AudioOut {
public:
    virtual ~AudioOut() = default;

    // Keeps a copy of `samples` as the next sound; `name` is for messages.
    virtual void Add(const std::string& name, std::span<const float> samples) = 0;
    // Starts sound `sound` from its first sample as soon as the output can,
    // mixed over every sound still sounding. It may open the device the first
    // time and never blocks otherwise; an output that cannot sound (no device,
    // audio not yet allowed) drops the sound.
    virtual void Play(int sound) = 0;
    // Silences every sound sounding now.
    virtual void StopAll() = 0;
    // One short buzz where the device can vibrate, else nothing.
    virtual void Vibrate(int milliseconds) = 0;
    // The app went to the background (true) or came back: a paused output
    // sounds nothing, and what was sounding is dropped.
    virtual void SetPaused(bool paused) = 0;
};

}  // namespace hf
