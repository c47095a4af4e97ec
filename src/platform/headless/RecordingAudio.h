// The headless backend's sound output: a null object that sounds nothing and
// records everything it is asked, so that the runner can print what was heard
// and felt, in order with everything else, and tests can read it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/audio/AudioOut.h"

namespace hf {

class RecordingAudio : public AudioOut {
public:
    struct Listener {
        std::function<void(const std::string& sound)> played;
        std::function<void(int milliseconds)> vibrated;
    };

    void Add(const std::string& name, std::span<const float> samples) override;
    void Play(int sound) override;
    void StopAll() override { ++stops_; }
    void Vibrate(int milliseconds) override;
    void SetPaused(bool paused) override { paused_ = paused; }

    void SetListener(Listener listener) { listener_ = std::move(listener); }
    // Every sound played, by name, and every vibration's length, oldest first.
    const std::vector<std::string>& Played() const { return played_; }
    const std::vector<int>& Vibrations() const { return vibrations_; }
    int Stops() const { return stops_; }
    bool Paused() const { return paused_; }
    // The length of the sound of that name as added last; 0 for one never added.
    size_t SampleCount(const std::string& name) const;

private:
    struct Sound {
        std::string name;
        size_t samples;
    };
    std::vector<Sound> sounds_;
    std::vector<std::string> played_;
    std::vector<int> vibrations_;
    int stops_ = 0;
    bool paused_ = false;
    Listener listener_;
};

}  // namespace hf
