// Short sounds made of parts laid over one another: tones (a sine with an
// optional second harmonic, at a steady pitch or gliding to another) and noise
// bursts (white noise through a one-pole low-pass). Each part rises linearly
// over its rise time, then falls exponentially until its end, where a short
// fade takes it to silence, so that a sound starts and ends without a click.
// The same parts always give the same samples.
#pragma once

#include <vector>

namespace hf {

struct Envelope {
    float at = 0;         // start, seconds into the sound
    float length = 0.1f;  // seconds, rise included, until silence
    float gain = 0.1f;    // peak level (full scale 1)
    float rise = 0.003f;  // seconds
    float fall = 6.9f;    // e-folds from the peak to the end: 6.9 is -60 dB
};

struct Tone {
    Envelope envelope;
    float hz = 440;
    float toHz = 0;      // 0: a steady pitch; else the pitch at the end, by an even musical glide
    float overtone = 0;  // the second harmonic's level, relative to the fundamental's
};

struct Noise {
    Envelope envelope;
    float brightness = 0.5f;  // 0 to 1: how much of each new white sample the low-pass lets in
};

struct SoundParts {
    std::vector<Tone> tones{};
    std::vector<Noise> noises{};
};

// Mono samples at kSoundRate (AudioOut.h), as long as the last part lasts.
std::vector<float> Synthesise(const SoundParts& parts);

}  // namespace hf
