#include "platform/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/AudioOut.h"
#include "platform/Random.h"

namespace hf {
namespace {

constexpr float kFadeOut = 0.004f;
constexpr double kTwoPi = 2 * std::numbers::pi;

size_t Samples(float seconds) {
    return static_cast<size_t>(std::lround(std::max(seconds, 0.0f) * kSoundRate));
}

float Level(const Envelope& e, float t) {
    if (t < e.rise) return e.gain * t / e.rise;
    const float falling = (t - e.rise) / std::max(e.length - e.rise, 1e-6f);
    const float level = e.gain * std::exp(-e.fall * falling);
    const float left = e.length - t;
    return left < kFadeOut ? level * std::max(left, 0.0f) / kFadeOut : level;
}

// Adds the part's source, sample by sample, shaped by its envelope.
template <class Source>
void Lay(const Envelope& e, std::vector<float>& out, Source next) {
    const size_t first = Samples(e.at), count = Samples(e.length);
    for (size_t i = 0; i < count && first + i < out.size(); ++i)
        out[first + i] += Level(e, static_cast<float>(i) / kSoundRate) * next(i, count);
}

void LayTone(const Tone& tone, std::vector<float>& out) {
    const double ratio = tone.toHz > 0 ? static_cast<double>(tone.toHz) / tone.hz : 1;
    double phase = 0;
    Lay(tone.envelope, out, [&](size_t i, size_t count) {
        const double s = std::sin(phase) + tone.overtone * std::sin(2 * phase);
        const double hz = tone.hz * std::pow(ratio, static_cast<double>(i) / count);
        phase = std::fmod(phase + kTwoPi * hz / kSoundRate, kTwoPi);
        return static_cast<float>(s);
    });
}

void LayNoise(const Noise& noise, uint64_t seed, std::vector<float>& out) {
    Random random(seed);
    float low = 0;
    Lay(noise.envelope, out, [&](size_t, size_t) {
        low += noise.brightness * (random.Range(-1.0f, 1.0f) - low);
        return low;
    });
}

size_t End(const Envelope& e) { return Samples(e.at) + Samples(e.length); }

}  // namespace

std::vector<float> Synthesise(const SoundParts& parts) {
    size_t length = 0;
    for (const Tone& tone : parts.tones) length = std::max(length, End(tone.envelope));
    for (const Noise& noise : parts.noises) length = std::max(length, End(noise.envelope));
    std::vector<float> out(length, 0.0f);
    for (const Tone& tone : parts.tones) LayTone(tone, out);
    for (size_t i = 0; i < parts.noises.size(); ++i) LayNoise(parts.noises[i], i + 1, out);
    return out;
}

}  // namespace hf
