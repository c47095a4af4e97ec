// The headless backend: a full null object of the platform interface. It
// draws nothing and counts the frames it is handed, sounds nothing and records
// what it is asked to play (RecordingAudio.h); its screen size and
// suspension are set by whoever drives it, input is pushed straight into the
// engine's Input by the runner or a test, and it keeps its files where a
// POSIX desktop does.
#pragma once

#include <functional>
#include <string>

#include "platform/Backend.h"
#include "platform/headless/RecordingAudio.h"

namespace hf {

class HeadlessBackend : public PlatformBackend {
public:
    explicit HeadlessBackend(ScreenSize size = {1080, 2340}) : size_(size) {}

    const char* Name() const override { return "headless"; }
    // Frames of kNominalFrameTime as fast as they run, until the game quits or is suspended.
    bool RunLoop(Engine& engine) override;
    void PollEvents(Input&) override {}
    ScreenSize GetScreenSize() const override { return size_; }
    ScreenInsets SafeInsets() const override { return insets_; }
    bool CanQuit() const override { return canQuit_; }
    void Present(const DrawList&) override { ++framesPresented_; }
    bool RedrawRequested() const override { return false; }
    bool Suspended() const override { return suspended_; }
    long TimesSuspended() const override { return timesSuspended_; }
    bool CloseRequested() const override { return false; }
    void WakeLoop() override {}

    FileSystem& Files() override;
    std::filesystem::path DefaultDataDir() const override;
    std::filesystem::path DefaultAssetDir() const override;
    std::string SystemLanguage() const override;
    AudioOut& AudioOutput() override { return audio_; }
    // Leaves the message to the fatal handler's default (stderr).
    void ReportFatal(const std::string&) override {}
    // Kept as the last text shared, and told to the listener (the runner's "share:" lines).
    void ShareText(const std::string& text) override;

    void SetScreenSize(ScreenSize size) { size_ = size; }
    // As a phone with a notch, or a page that cannot close itself, for tests.
    void SetSafeInsets(ScreenInsets insets) { insets_ = insets; }
    void SetCanQuit(bool canQuit) { canQuit_ = canQuit; }
    // In the background (true) or back; true and false again between two frames is
    // a suspension no frame sees, as a page hidden and shown again.
    void SetSuspended(bool suspended) {
        timesSuspended_ += suspended && !suspended_;
        suspended_ = suspended;
    }
    long FramesPresented() const { return framesPresented_; }
    RecordingAudio& Recorder() { return audio_; }
    const RecordingAudio& Recorder() const { return audio_; }
    const std::string& LastShared() const { return lastShared_; }
    void SetShareListener(std::function<void(const std::string&)> listener) {
        shareListener_ = std::move(listener);
    }

private:
    ScreenSize size_;
    ScreenInsets insets_;
    bool canQuit_ = true;
    bool suspended_ = false;
    long timesSuspended_ = 0;
    long framesPresented_ = 0;
    RecordingAudio audio_;
    std::string lastShared_;
    std::function<void(const std::string&)> shareListener_;
};

}  // namespace hf
