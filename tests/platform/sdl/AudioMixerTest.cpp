// The desktop's mixer: voices that overlap add up and each ends with its
// sound, a loud sum is clamped, and a ninth voice takes the oldest's place.
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/AudioMixer.h"

namespace hf {
namespace {

std::vector<float> Mixed(AudioMixer& mixer, size_t n) {
    std::vector<float> out(n, 9.0f);
    mixer.Mix(out);
    return out;
}

TEST(AudioMixer, OverlappingVoicesAddUpAndEachEndsWithItsSound) {
    AudioMixer mixer;
    mixer.Add(std::vector<float>(4, 0.1f));
    mixer.Add(std::vector<float>{0.2f, -0.3f});
    mixer.Start(0);
    EXPECT_EQ(Mixed(mixer, 3), (std::vector<float>{0.1f, 0.1f, 0.1f}));
    mixer.Start(1);
    mixer.Start(0);
    const std::vector<float> out = Mixed(mixer, 6);
    const std::vector<float> expected = {0.1f + 0.2f + 0.1f, -0.3f + 0.1f, 0.1f, 0.1f, 0, 0};
    for (size_t i = 0; i < out.size(); ++i) EXPECT_FLOAT_EQ(out[i], expected[i]) << i;
    EXPECT_EQ(mixer.Sounding(), 0u);
    EXPECT_EQ(Mixed(mixer, 2), (std::vector<float>{0, 0}));
}

TEST(AudioMixer, ALoudSumIsClampedAndStopAllSilencesEveryVoice) {
    AudioMixer mixer;
    mixer.Add(std::vector<float>{0.8f, -0.8f, 0.5f});
    mixer.Start(0);
    mixer.Start(0);
    mixer.Start(7);  // no such sound
    EXPECT_EQ(Mixed(mixer, 2), (std::vector<float>{1, -1}));
    mixer.StopAll();
    EXPECT_EQ(Mixed(mixer, 1), std::vector<float>{0});
}

// Sound i is one sample of (i + 1) hundredths; the first of nine voices is dropped.
TEST(AudioMixer, ANinthVoiceTakesThePlaceOfTheOldest) {
    AudioMixer mixer;
    for (int i = 0; i < 9; ++i) {
        mixer.Add(std::vector<float>{0.01f * static_cast<float>(i + 1)});
        mixer.Start(i);
    }
    EXPECT_EQ(mixer.Sounding(), AudioMixer::kMaxVoices);
    EXPECT_NEAR(Mixed(mixer, 1)[0], 0.01f * (2 + 3 + 4 + 5 + 6 + 7 + 8 + 9), 1e-6f);
}

}  // namespace
}  // namespace hf
