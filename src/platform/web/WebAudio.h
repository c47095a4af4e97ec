// The browser's sound and vibration. Each sound is kept by the page
// (WebAudio.js, linked with emcc --js-library) and played through Web Audio
// as a buffer source, so that sounds overlap freely. Browsers let a page
// sound only after the player has touched it or pressed a key: the page makes
// (or resumes) its audio context on the first such event, and a sound asked
// for before then is dropped. While the page is hidden the context is
// suspended and what was sounding is stopped. Vibrate uses the Vibration API
// where the browser has it (not on iOS) and does nothing elsewhere.
//
// The web backend owns one and returns it from AudioOutput(); the program
// links WebAudio.js beside WebPage.js.
#pragma once

#include "platform/audio/AudioOut.h"

extern "C" {

// Listens for the first touch, click or key, and for the page being hidden. Call once.
void hfAudioStart(void);
// Keeps `count` float samples at `rate` hertz as the next sound, numbered from 0.
void hfAudioAdd(const float* samples, int count, int rate);
// Starts sound `sound` now, over any still sounding; nothing before audio is allowed.
void hfAudioPlay(int sound);
void hfAudioStopAll(void);
void hfVibrate(int milliseconds);
}

namespace hf {

class WebAudio final : public AudioOut {
public:
    WebAudio() { hfAudioStart(); }

    void Add(const std::string& name, std::span<const float> samples) override;
    void Play(int sound) override { hfAudioPlay(sound); }
    void StopAll() override { hfAudioStopAll(); }
    void Vibrate(int milliseconds) override { hfVibrate(milliseconds); }
    // The page pauses and resumes itself as it is hidden and shown (WebAudio.js):
    // a hidden page runs no frame that could tell it.
    void SetPaused(bool) override {}
};

}  // namespace hf
