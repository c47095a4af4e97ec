// Mixes the sounds that are playing into one mono output: each voice adds its
// sound from where it has got to, and ends with it. At most kMaxVoices sound
// at once; a new one beyond that takes the place of the oldest. The sum is
// clamped to [-1, 1]. Not thread-safe: its owner serialises the calls.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace hf {

class AudioMixer {
public:
    static constexpr size_t kMaxVoices = 8;

    AudioMixer() { voices_.reserve(kMaxVoices); }
    // Keeps a copy as the next sound, numbered from 0.
    void Add(std::span<const float> samples);
    // Starts `sound` at the next Mix; an unknown number starts nothing.
    void Start(int sound);
    void StopAll() { voices_.clear(); }
    // Fills `out` with the next samples of every voice; silence where none sounds.
    void Mix(std::span<float> out);
    size_t Sounding() const { return voices_.size(); }

private:
    struct Voice {
        size_t sound;
        size_t position;
    };
    std::vector<std::vector<float>> sounds_;
    std::vector<Voice> voices_;  // oldest first
};

}  // namespace hf
