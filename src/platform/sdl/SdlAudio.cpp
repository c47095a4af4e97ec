#include "platform/sdl/SdlAudio.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/core/Log.h"

namespace hf {
namespace {

// Holds the device's lock, which the callback runs under, when there is a device.
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) {
        if (device_) SDL_LockAudioDevice(device_);
    }
    ~DeviceLock() {
        if (device_) SDL_UnlockAudioDevice(device_);
    }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

void ReportSilence(const std::string& why) {
    LogLine("sdl: no audio device (" + why + "); the game plays on in silence");
}

}  // namespace

SdlAudio::~SdlAudio() {
    if (!device_) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Add(const std::string&, std::span<const float> samples) {
    DeviceLock lock(device_);
    mixer_.Add(samples);
}

void SdlAudio::Play(int sound) {
    if (!tried_ && !Open()) return;
    if (!device_ || paused_) return;
    DeviceLock lock(device_);
    mixer_.Start(sound);
    starting_.push_back(Clock::now());
}

void SdlAudio::StopAll() {
    DeviceLock lock(device_);
    mixer_.StopAll();
    starting_.clear();
}

void SdlAudio::SetPaused(bool paused) {
    paused_ = paused;
    if (!device_) return;
    if (paused) StopAll();
    SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

bool SdlAudio::Open() {
    tried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        ReportSilence(SDL_GetError());
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = kSoundRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = kBufferSamples;
    want.callback = &SdlAudio::Fill;
    want.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (!device_) {
        ReportSilence(SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    LogLine(std::string("sdl: audio through ") + SDL_GetCurrentAudioDriver() + ", " +
            std::to_string(kSoundRate) + " Hz, " + std::to_string(kBufferSamples) +
            "-sample buffer");
    SDL_PauseAudioDevice(device_, paused_ ? 1 : 0);
    return true;
}

// On the audio thread, under the device lock.
void SdlAudio::Fill(void* self, Uint8* stream, int bytes) {
    auto& audio = *static_cast<SdlAudio*>(self);
    audio.mixer_.Mix(
        {reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float)});
    audio.NoteStarts();
}

void SdlAudio::NoteStarts() {
    const Clock::time_point now = Clock::now();
    for (Clock::time_point played : starting_)
        delays_[delayCount_++ % kDelaysKept] =
            std::chrono::duration<float, std::milli>(now - played).count();
    starting_.clear();
}

std::vector<float> SdlAudio::StartDelays() const {
    DeviceLock lock(device_);
    const size_t kept = std::min(delayCount_, kDelaysKept);
    std::vector<float> delays;
    for (size_t i = delayCount_ - kept; i < delayCount_; ++i)
        delays.push_back(delays_[i % kDelaysKept]);
    return delays;
}

void SdlAudio::ReportStartDelays() const {
    std::vector<float> delays = StartDelays();
    if (delays.empty()) return;
    std::sort(delays.begin(), delays.end());
    char line[160];
    std::snprintf(line, sizeof line,
                  "sdl: the last %zu sounds began a median %.1f ms after their call, the "
                  "slowest %.1f ms",
                  delays.size(), delays[delays.size() / 2], delays.back());
    LogLine(line);
}

}  // namespace hf
