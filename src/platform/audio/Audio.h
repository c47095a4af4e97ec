// The engine's sound and touch feedback. The game registers named sounds once
// at start-up (SoundRegistry, below) and plays them by name; the backend's
// AudioOut (AudioOut.h) sounds them. Registered sounds are made one a frame
// after the first (so the first frame waits for none), or at once when
// played before their turn.
//   - Play starts a sound at once, over any still sounding.
//   - Nothing sounds or vibrates while audio is switched off (the player's
//     choice) or while the app is in the background (SetPaused).
//   - A UI button whose handler acts plays the sound named kButtonSound, when
//     the game made one, right after its handler: a press the handler refuses
//     (Behaviour.h) is silent, a handler that switches audio on is heard, one
//     that switches it off is not.
//   - A name never made is logged once and otherwise ignored.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hf {

class Log;
class PlatformBackend;

inline constexpr const char* kButtonSound = "button";

// The sounds a program makes, by name: registered once at start-up (the game
// does it in game/GameBehaviours.cpp), made by every engine as it starts.
class SoundRegistry {
public:
    using Maker = std::function<std::vector<float>()>;

    static SoundRegistry& Global();
    void Register(const std::string& name, Maker make) { makers_[name] = std::move(make); }
    const std::map<std::string, Maker>& Makers() const { return makers_; }

private:
    std::map<std::string, Maker> makers_;
};

class Audio {
public:
    // `backend` and `log` must outlive the audio.
    Audio(PlatformBackend& backend, Log& log);

    // Makes sound `name` from mono samples at kSoundRate; a name made again
    // plays the later samples.
    void Add(const std::string& name, std::span<const float> samples);
    // Takes the registry's sounds, to be made by MakeWaitingSound or when first played.
    void Expect(const SoundRegistry& registry);
    // Makes one registered sound not yet made, if any: once a frame.
    void MakeWaitingSound();
    bool Has(std::string_view name) const {
        return sounds_.find(name) != sounds_.end() || waiting_.find(name) != waiting_.end();
    }
    void Play(std::string_view name);
    void Vibrate(int milliseconds);
    // Off silences whatever sounds at once.
    void SetEnabled(bool on);
    bool Enabled() const { return enabled_; }
    // The app went to the background (true) or came back (Suspension.h): the
    // output pauses, and nothing sounds or vibrates until it comes back.
    void SetPaused(bool paused);

private:
    bool Audible() const;

    PlatformBackend& backend_;
    Log& log_;
    using Waiting = std::map<std::string, SoundRegistry::Maker, std::less<>>;
    void MakeWaiting(Waiting::iterator sound);

    std::map<std::string, int, std::less<>> sounds_;
    Waiting waiting_;
    std::set<std::string, std::less<>> reportedMissing_;
    int added_ = 0;
    bool enabled_ = true;
    bool paused_ = false;
};

}  // namespace hf
