#include "platform/sdl/AudioMixer.h"

#include <algorithm>

namespace hf {

void AudioMixer::Add(std::span<const float> samples) {
    sounds_.emplace_back(samples.begin(), samples.end());
}

void AudioMixer::Start(int sound) {
    if (sound < 0 || static_cast<size_t>(sound) >= sounds_.size()) return;
    if (voices_.size() == kMaxVoices) voices_.erase(voices_.begin());
    voices_.push_back({static_cast<size_t>(sound), 0});
}

// Runs on the audio thread: it allocates nothing.
void AudioMixer::Mix(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    for (Voice& voice : voices_) {
        const std::vector<float>& samples = sounds_[voice.sound];
        const size_t n = std::min(out.size(), samples.size() - voice.position);
        for (size_t i = 0; i < n; ++i) out[i] += samples[voice.position + i];
        voice.position += n;
    }
    std::erase_if(voices_,
                  [this](const Voice& v) { return v.position >= sounds_[v.sound].size(); });
    for (float& sample : out) sample = std::clamp(sample, -1.0f, 1.0f);
}

}  // namespace hf
