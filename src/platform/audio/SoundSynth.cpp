#include "platform/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/AudioOut.h"
#include "platform/math/Random.h"

namespace hf {
namespace {

constexpr float kFadeOut = 0.004f;
constexpr double kTwoPi = 2 * std::numbers::pi;

size_t Samples(float seconds) {
    return static_cast<size_t>(std::lround(std::max(seconds, 0.0f) * kSoundRate));
}

// An envelope's level sample after sample: the fall's exponential is one
// factor a sample (in double, so that it keeps its shape over a long sound).
class Levels {
public:
    explicit Levels(const Envelope& e)
        : e_(e),
          fallSeconds_(std::max(e.length - e.rise, 1e-6f)),
          decay_(std::exp(-e.fall / (fallSeconds_ * kSoundRate))) {}

    float Next() {
        const float t = static_cast<float>(i_++) / kSoundRate;
        float level = e_.gain * t / e_.rise;
        if (t >= e_.rise) {
            falling_ = falls_ ? falling_ * decay_
                              : e_.gain * std::exp(-e_.fall * (t - e_.rise) / fallSeconds_);
            falls_ = true;
            level = static_cast<float>(falling_);
        }
        const float left = e_.length - t;
        return left < kFadeOut ? level * std::max(left, 0.0f) / kFadeOut : level;
    }

private:
    Envelope e_;
    float fallSeconds_;
    double decay_;
    double falling_ = 0;
    bool falls_ = false;
    size_t i_ = 0;
};

// Adds the part's source, sample by sample, shaped by its envelope.
template <class Source>
void Lay(const Envelope& e, std::vector<float>& out, Source next) {
    const size_t first = Samples(e.at), count = Samples(e.length);
    Levels levels(e);
    for (size_t i = 0; i < count && first + i < out.size(); ++i)
        out[first + i] += levels.Next() * next();
}

// One sample's turn of a wave at `hz`, as its cosine and sine.
struct Turn {
    explicit Turn(double hz)
        : cosine(std::cos(kTwoPi * hz / kSoundRate)), sine(std::sin(kTwoPi * hz / kSoundRate)) {}
    double cosine, sine;
};

// The wave turns by one rotation a sample (its cosine and sine kept together,
// the second harmonic's sine being 2 sin cos); a glide changes the pitch by one
// factor a sample, so only a glide needs a new rotation each sample.
void LayTone(const Tone& tone, std::vector<float>& out) {
    const size_t count = Samples(tone.envelope.length);
    const bool glides = tone.toHz > 0 && count > 0;
    const double glide =
        glides ? std::pow(static_cast<double>(tone.toHz) / tone.hz, 1.0 / count) : 1;
    double hz = tone.hz, cosine = 1, sine = 0;
    Turn turn(hz);
    Lay(tone.envelope, out, [&] {
        const double s = sine + tone.overtone * 2 * sine * cosine;
        const double c = cosine;
        cosine = c * turn.cosine - sine * turn.sine;
        sine = sine * turn.cosine + c * turn.sine;
        if (glides) {
            hz *= glide;
            turn = Turn(hz);
        }
        return static_cast<float>(s);
    });
}

void LayNoise(const Noise& noise, uint64_t seed, std::vector<float>& out) {
    Random random(seed);
    float low = 0;
    Lay(noise.envelope, out, [&] {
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
