// Sounds from parts: each part's length, pitch and level, silence at both
// ends, parts laid over one another, and noise that is the same every time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioOut.h"
#include "platform/audio/SoundSynth.h"

namespace hf {
namespace {

size_t At(double seconds) { return static_cast<size_t>(seconds * kSoundRate); }

// Upward zero crossings per second over [from, to) seconds.
double PitchOf(const std::vector<float>& s, double from, double to) {
    int crossings = 0;
    for (size_t i = std::max<size_t>(At(from), 1); i < At(to); ++i)
        crossings += s[i - 1] < 0 && s[i] >= 0;
    return crossings / (to - from);
}

float Peak(const std::vector<float>& s) {
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::abs(v));
    return peak;
}

TEST(SoundSynth, AToneLastsItsLengthAtItsPitchFromSilenceToSilence) {
    const std::vector<float> s = Synthesise(
        {.tones = {{.envelope = {.length = 0.1f, .gain = 0.2f, .rise = 0.005f}, .hz = 440}}});
    ASSERT_EQ(s.size(), At(0.1));
    EXPECT_EQ(s.front(), 0.0f);
    EXPECT_LT(std::abs(s.back()), 1e-3f);
    EXPECT_NEAR(Peak(s), 0.2f, 0.01f);
    EXPECT_NEAR(PitchOf(s, 0, 0.1), 440, 15);
    EXPECT_LT(Peak({s.begin() + At(0.09), s.end()}), 0.002f) << "-60 dB by the end";
}

// An octave in 0.4 s: the pitch doubles evenly in musical steps, 400 * 2^(t / 0.4).
TEST(SoundSynth, AGlideGoesFromItsFirstPitchToItsLast) {
    const std::vector<float> s = Synthesise(
        {.tones = {
             {.envelope = {.length = 0.4f, .gain = 0.2f, .fall = 1}, .hz = 400, .toHz = 800}}});
    EXPECT_NEAR(PitchOf(s, 0, 0.05), 418, 25);
    EXPECT_NEAR(PitchOf(s, 0.18, 0.22), 566, 30);
    EXPECT_NEAR(PitchOf(s, 0.35, 0.39), 759, 30);
}

// Parts add up sample by sample, each from its own start.
TEST(SoundSynth, PartsLayOverOneAnotherFromTheirStarts) {
    const Tone low{.envelope = {.length = 0.05f, .gain = 0.1f}, .hz = 300};
    const Tone high{.envelope = {.at = 0.03f, .length = 0.05f, .gain = 0.1f}, .hz = 900};
    const std::vector<float> both = Synthesise({.tones = {low, high}});
    const std::vector<float> lowAlone = Synthesise({.tones = {low}});
    const std::vector<float> highAlone = Synthesise({.tones = {high}});
    ASSERT_EQ(both.size(), At(0.08));
    ASSERT_EQ(highAlone.size(), both.size());
    for (size_t i = 0; i < At(0.03); ++i) EXPECT_EQ(highAlone[i], 0.0f);
    for (size_t i = 0; i < both.size(); ++i) {
        const float expected = (i < lowAlone.size() ? lowAlone[i] : 0.0f) + highAlone[i];
        ASSERT_NEAR(both[i], expected, 1e-6f) << i;
    }
}

TEST(SoundSynth, NoiseIsTheSameEveryTimeAndDarkerWithLessBrightness) {
    const auto noise = [](float brightness) {
        return Synthesise({.noises = {{.envelope = {.length = 0.05f, .gain = 0.3f, .fall = 0},
                                       .brightness = brightness}}});
    };
    const std::vector<float> bright = noise(0.9f);
    EXPECT_EQ(bright, noise(0.9f));
    EXPECT_LE(Peak(bright), 0.3f);
    EXPECT_GT(Peak(bright), 0.1f);
    EXPECT_LT(PitchOf(noise(0.1f), 0, 0.05), PitchOf(bright, 0, 0.05) / 2);
}

}  // namespace
}  // namespace hf
