// The browser backend: the game in a page, drawn with WebGL into a canvas
// that fills its CSS box at the display's density, played with touch or the
// mouse. The browser calls the frames (emscripten_set_main_loop, one per
// animation frame, timed by the frames' timestamps); while the page is hidden
// no frame runs. Files live in memory (the
// assets are built into the program: PackedAssets.h) with the data folder
// kept in the page's store (BrowserStorageFileSystem.h); another tab's save
// is merged into this one's preferences (Prefs::MergeStoredChange). Escape,
// the browser's back and the page's on-screen back control are the Escape
// key; in every scene but those named "back leaves", a history entry keeps
// the browser's back inside the game.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "platform/Backend.h"
#include "platform/core/FrameClock.h"
#include "platform/web/BrowserStorageFileSystem.h"
#include "platform/web/MemoryFileSystem.h"
#include "platform/web/WebAudio.h"
#include "platform/web/WebRenderer.h"

namespace hf {

class WebBackend final : public PlatformBackend {
public:
    // In the engine's root scenes (EngineConfig) the browser's back leaves the page.
    WebBackend();

    const char* Name() const override { return "web"; }
    // Hands the frames to the browser and returns false at once.
    bool RunLoop(Engine& engine) override;
    void PollEvents(Input& input) override;
    ScreenSize GetScreenSize() const override { return screen_; }
    // The page's safe-area insets, as the last frame read them.
    ScreenInsets SafeInsets() const override { return insets_; }
    void Present(const DrawList& list) override;
    // True while the picture shown is not all of the last list presented:
    // images still on their way, or a WebGL context lost and made again.
    bool RedrawRequested() const override { return renderer_.Behind(); }
    bool Suspended() const override;
    // The times the page was hidden: it may be shown again before its next frame.
    long TimesSuspended() const override;
    bool CloseRequested() const override { return false; }
    // A page cannot close itself: Escape in the menu leaves the game playable.
    bool CanQuit() const override { return false; }
    // The browser calls a frame every display refresh: nothing waits.
    void WakeLoop() override {}
    FileSystem& Files() override { return files_; }
    std::filesystem::path DefaultDataDir() const override { return kDataDir; }
    std::filesystem::path DefaultAssetDir() const override { return kAssetDir; }
    // The first of the browser's languages the engine knows.
    std::string SystemLanguage() const override;
    AudioOut& AudioOutput() override { return audio_; }
    // Stops the frames and shows the message on the page.
    void ReportFatal(const std::string& message) override;
    // The share sheet where the browser has one, else the clipboard.
    void ShareText(const std::string& text) override;

    long FramesPresented() const { return presented_; }
    // True when the picture shown is all of the last frame: no image it needs is on its way.
    bool DrawnWhole() const { return !renderer_.Behind(); }
    // Calls of Engine::Frame so far, a full-screen ad's paused ones too: every one samples input.
    long FramesRun() const { return framesRun_; }
    // Every frame then lasts `seconds` whatever the clock says, as in the
    // headless runner (browser tests that compare pictures); 0 goes back to the clock.
    void SetFixedFrameTime(float seconds) { fixedFrameTime_ = seconds; }
    // The game then runs `frames` more frames (calls of Engine::Frame, paused
    // ones too, as the headless runner counts them) and holds, its picture
    // kept and input left queued, until the next call; -1 lets it run.
    void RunFrames(long frames) { framesToRun_ = frames; }
    long FramesToRun() const { return framesToRun_; }

    static constexpr const char* kDataDir = "/data";
    static constexpr const char* kAssetDir = "/assets";
    static constexpr int kEventsPerRead = 256;

private:
    static void RunFrame(void* backend);
    void Frame();
    void ShowScene(const std::string& name);
    void ReadPageSize();
    // Hands one of the page's input records (PageRecord) to `input`.
    void TakeRecord(const int32_t* record, Input& input);

    MemoryFileSystem memory_;
    BrowserStorageFileSystem files_;
    std::string storeProblem_;  // why the store cannot be used, said once the log is there
    WebRenderer renderer_;
    WebAudio audio_;
    Engine* engine_ = nullptr;
    FrameClock clock_;
    ScreenSize screen_;
    ScreenInsets insets_;
    bool webgl_ = false;
    float fixedFrameTime_ = 0;
    long framesToRun_ = -1;
    long presented_ = 0;
    long framesRun_ = 0;
    bool spriteShown_ = false;
};

std::unique_ptr<PlatformBackend> CreateWebBackend();

}  // namespace hf
