// The desktop's sound: SDL2 audio in callback mode, mono float at kSoundRate
// with a buffer of kBufferSamples (5.3 ms), so that a sound played begins in
// the next buffer the device asks for. The device opens at the first Play, not
// before: a game that is muted or never plays opens none. Where there is no
// device, one line says so and the game plays on in silence. Desktops have no
// vibration motor: Vibrate does nothing.
#pragma once

#include <SDL.h>

#include <array>
#include <chrono>
#include <vector>

#include "platform/audio/AudioOut.h"
#include "platform/sdl/AudioMixer.h"

namespace hf {

class SdlAudio : public AudioOut {
public:
    static constexpr int kBufferSamples = 256;

    SdlAudio() = default;
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void Add(const std::string& name, std::span<const float> samples) override;
    void Play(int sound) override;
    void StopAll() override;
    void Vibrate(int) override {}

    // The app went to the background (true) or came back: a paused device
    // sounds nothing, and what was sounding is dropped.
    void SetPaused(bool paused) override;
    bool IsOpen() const { return device_ != 0; }
    // Milliseconds from each Play to the buffer that began it, oldest first:
    // the latest kDelaysKept.
    std::vector<float> StartDelays() const;
    // Logs the start delays' median and slowest: at the end of the loop.
    void ReportStartDelays() const;

    static constexpr size_t kDelaysKept = 256;

private:
    using Clock = std::chrono::steady_clock;
    static void Fill(void* self, Uint8* stream, int bytes);
    bool Open();
    void NoteStarts();

    AudioMixer mixer_;
    SDL_AudioDeviceID device_ = 0;
    bool tried_ = false;
    bool paused_ = false;
    // Guarded by the device lock: Plays not yet mixed, and the delays seen.
    std::vector<Clock::time_point> starting_;
    std::array<float, kDelaysKept> delays_{};
    size_t delayCount_ = 0;
};

}  // namespace hf
