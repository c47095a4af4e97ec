/*
 * Maps sound names to the numbers the output knows them by. A registered name sits in waiting_
 * with its maker until MakeWaitingSound or Play makes the samples, and Add then gives it a number
 * in sounds_.
 */
#include "platform/audio/Audio.h"

#include "platform/Backend.h"
#include "platform/audio/AudioOut.h"
#include "platform/core/Log.h"

namespace hf {

SoundRegistry& SoundRegistry::Global() {
    static SoundRegistry registry;
    return registry;
}

Audio::Audio(PlatformBackend& backend, Log& log) : backend_(backend), log_(log) {}

void Audio::Add(const std::string& name, std::span<const float> samples) {
    backend_.AudioOutput().Add(name, samples);
    // Must count in step with the output, which numbers sounds in the order added. A name added
    // again takes a new number: 0 at first, 2 if one other sound came between.
    sounds_[name] = added_++;
}

void Audio::Expect(const SoundRegistry& registry) {
    for (const auto& [name, make] : registry.Makers())
        if (!sounds_.count(name)) waiting_[name] = make;
}

void Audio::MakeWaitingSound() {
    if (!waiting_.empty()) MakeWaiting(waiting_.begin());
}

void Audio::MakeWaiting(Waiting::iterator sound) {
    // Copied because the erase below destroys the key.
    std::string name = sound->first;
    std::vector<float> samples = sound->second();
    waiting_.erase(sound);
    Add(name, samples);
}

void Audio::Play(std::string_view name) {
    // Comes before the lookup, so a waiting sound is made even when audio is off.
    if (auto waiting = waiting_.find(name); waiting != waiting_.end()) MakeWaiting(waiting);
    auto sound = sounds_.find(name);
    if (sound == sounds_.end()) {
        if (reportedMissing_.emplace(name).second)
            log_.Write("audio: no sound named \"" + std::string(name) + "\"");
        return;
    }
    if (Audible()) backend_.AudioOutput().Play(sound->second);
}

void Audio::Vibrate(int milliseconds) {
    if (Audible()) backend_.AudioOutput().Vibrate(milliseconds);
}

void Audio::SetEnabled(bool on) {
    // Only a change from on to off stops the output.
    if (enabled_ && !on) backend_.AudioOutput().StopAll();
    enabled_ = on;
}

void Audio::SetPaused(bool paused) {
    paused_ = paused;
    backend_.AudioOutput().SetPaused(paused);
}

bool Audio::Audible() const { return enabled_ && !paused_; }

}  // namespace hf
