// The desktop's sound on SDL's display-less audio drivers: the dummy device
// opens at the first sound, the disk device receives the mixed samples, and
// where no device opens one line says so and the game plays on.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "SoftwareCanvas.h"
#include "platform/core/Log.h"
#include "platform/sdl/SdlAudio.h"

namespace hf::test {
namespace {

class SdlAudioTest : public testing::Test {
protected:
    void SetUp() override {
        log_.SetEchoToStderr(false);
        log_.AddListener([this](const std::string& line) { lines_.push_back(line); });
        Log::SetCurrent(&log_);
    }
    void TearDown() override {
        Log::SetCurrent(nullptr);
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }
    // Waits up to two seconds for the device to have begun `count` sounds.
    static bool AwaitStarts(const SdlAudio& audio, size_t count) {
        for (int i = 0; i < 200 && audio.StartDelays().size() < count; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return audio.StartDelays().size() >= count;
    }
    int LinesStartingWith(const std::string& prefix) const {
        int n = 0;
        for (const std::string& line : lines_) n += line.rfind(prefix, 0) == 0;
        return n;
    }

    Log log_;
    std::vector<std::string> lines_;
};

// Each sound begins in a buffer the device asks for; none while in the background.
TEST_F(SdlAudioTest, TheDummyDeviceOpensAtTheFirstSoundAndBeginsIt) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudio audio;
    audio.Add("beep", std::vector<float>(480, 0.1f));
    EXPECT_FALSE(audio.IsOpen());
    EXPECT_TRUE(lines_.empty());
    audio.Play(0);
    ASSERT_TRUE(audio.IsOpen());
    EXPECT_EQ(lines_, std::vector<std::string>{"sdl: audio through dummy, 48000 Hz, "
                                               "256-sample buffer"});
    EXPECT_TRUE(AwaitStarts(audio, 1));
    audio.SetPaused(true);  // in the background
    audio.Play(0);
    audio.SetPaused(false);
    audio.Play(0);
    EXPECT_TRUE(AwaitStarts(audio, 2));
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(audio.StartDelays().size(), 2u) << "the sound played in the background was dropped";
}

// Two sounds played together reach the device as their sum, sample by sample.
TEST_F(SdlAudioTest, TheDiskDeviceReceivesTheMixedSamples) {
    const std::filesystem::path file = TestFolder("audio") / "out.raw";
    std::filesystem::create_directories(file.parent_path());
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    std::vector<float> ramp(600), level(300, 0.25f);
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = 0.001f * static_cast<float>(i + 1);
    {
        SdlAudio audio;
        audio.Add("ramp", ramp);
        audio.Add("level", level);
        audio.Play(0);
        audio.Play(1);
        ASSERT_TRUE(AwaitStarts(audio, 2));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));  // 600 samples take 12.5 ms
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<float> written;
    for (float sample; in.read(reinterpret_cast<char*>(&sample), sizeof sample);)
        written.push_back(sample);
    std::filesystem::remove_all(file.parent_path());
    size_t start = 0;
    while (start < written.size() && written[start] == 0) ++start;
    ASSERT_GE(written.size(), start + ramp.size());
    for (size_t i = 0; i < ramp.size(); ++i)
        ASSERT_FLOAT_EQ(written[start + i], ramp[i] + (i < level.size() ? 0.25f : 0)) << i;
}

TEST_F(SdlAudioTest, WithoutADeviceOneLineSaysSoAndTheGamePlaysOnInSilence) {
    struct Case {
        const char* driver;
        const char* file;
    };
    for (Case c : {Case{"no-such-driver", nullptr}, {"disk", "/nonexistent-folder/out.raw"}}) {
        SCOPED_TRACE(c.driver);
        lines_.clear();
        setenv("SDL_AUDIODRIVER", c.driver, 1);
        if (c.file) setenv("SDL_DISKAUDIOFILE", c.file, 1);
        SdlAudio audio;
        audio.Add("beep", std::vector<float>(480, 0.1f));
        audio.Play(0);
        audio.Play(0);
        audio.SetPaused(true);
        audio.SetPaused(false);
        audio.StopAll();
        audio.Play(0);
        EXPECT_FALSE(audio.IsOpen());
        ASSERT_EQ(lines_.size(), 1u);
        EXPECT_EQ(LinesStartingWith("sdl: no audio device ("), 1) << lines_[0];
        EXPECT_NE(lines_[0].find("); the game plays on in silence"), std::string::npos);
    }
}

}  // namespace
}  // namespace hf::test
