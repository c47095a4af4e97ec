#include "platform/headless/RecordingAudio.h"

namespace hf {

void RecordingAudio::Add(const std::string& name, std::span<const float> samples) {
    sounds_.push_back({name, samples.size()});
}

void RecordingAudio::Play(int sound) {
    const std::string& name = sounds_.at(static_cast<size_t>(sound)).name;
    played_.push_back(name);
    if (listener_.played) listener_.played(name);
}

void RecordingAudio::Vibrate(int milliseconds) {
    vibrations_.push_back(milliseconds);
    if (listener_.vibrated) listener_.vibrated(milliseconds);
}

size_t RecordingAudio::SampleCount(const std::string& name) const {
    for (auto sound = sounds_.rbegin(); sound != sounds_.rend(); ++sound)
        if (sound->name == name) return sound->samples;
    return 0;
}

}  // namespace hf
