// The desktop backend: one window shaped like a phone held upright (9 : 19.5),
// sized to fit the display, resizable and high-DPI aware; the screen the game
// sees is the drawable in pixels. Frames are drawn by SdlRenderer with the
// renderer WindowRenderer.h picks, and shown with vsync where it has it. The
// window being minimised or hidden is the app going to the background
// (Suspended, logged as it changes); closing it is CloseRequested. F12 saves a
// screenshot of the window into the data folder's "screenshots". Files, folders
// and language are a POSIX desktop's (platform/posix/); sound is SDL's audio
// (SdlAudio.h).
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>

#include "platform/Backend.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace hf {

class SdlAudio;
class SdlInput;
class SdlRenderer;
struct WindowMetrics;

class SdlBackend : public PlatformBackend {
public:
    // Opens the window; nullptr, with the reason logged, when SDL finds no display.
    static std::unique_ptr<SdlBackend> Open();
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    const char* Name() const override { return "sdl"; }
    // One frame per display refresh (DesktopLoop.cpp); in the background it
    // only waits for the window to come back.
    bool RunLoop(Engine& engine) override;
    void PollEvents(Input& input) override;
    ScreenSize GetScreenSize() const override;
    void Present(const DrawList& list) override;
    // After the window was exposed, resized or shown again, and while a screenshot waits.
    bool RedrawRequested() const override { return pictureLost_ || screenshotRequested_; }
    bool Suspended() const override { return minimised_ || hidden_; }
    long TimesSuspended() const override { return timesSuspended_; }
    bool CloseRequested() const override { return closeRequested_; }
    void WakeLoop() override;
    FileSystem& Files() override;
    std::filesystem::path DefaultDataDir() const override;
    std::filesystem::path DefaultAssetDir() const override;
    std::string SystemLanguage() const override;
    AudioOut& AudioOutput() override;
    // A message box over the window, as well as the log line.
    void ReportFatal(const std::string& message) override;
    // The desktop has no share sheet: the clipboard.
    void ShareText(const std::string& text) override;

    static constexpr float kAspect = 9.0f / 19.5f;  // width over height
    static constexpr float kShareOfDisplay = 0.9f;
    static constexpr int kIconMaxPx = 256;

private:
    SdlBackend(SDL_Window* window, SDL_Renderer* renderer);
    void Handle(const SDL_Event& e, Input* input);
    void HandleWindowEvent(const SDL_Event& e);
    WindowMetrics Metrics() const;
    void SaveScreenshot();
    // Waits at most `timeoutMs` for events and takes them in, input aside:
    // what the loop does while the window is in the background.
    void WaitForEvents(int timeoutMs);
    // Waits at most `timeoutMs` for an event, leaving it for the next frame.
    void WaitForAnEvent(int timeoutMs);
    // Waits for input while the game is quiet after the frame started at
    // `last`; returns how many refreshes went by without their frame (DesktopLoop.cpp).
    int WaitWhileQuiet(Engine& engine, std::chrono::steady_clock::time_point last);
    // One refresh of the window's display (60 Hz when it does not say): the
    // pace the loop keeps itself when presenting does not wait.
    std::chrono::microseconds RefreshInterval() const;
    // The image beside the window's title and in the task bar.
    void SetIcon(const std::filesystem::path& png);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::unique_ptr<SdlRenderer> drawer_;
    std::unique_ptr<SdlInput> input_;
    std::unique_ptr<SdlAudio> audio_;
    bool minimised_ = false, hidden_ = false, closeRequested_ = false;
    long timesSuspended_ = 0;
    bool vsync_ = false;
    bool presented_ = false;
    bool screenshotRequested_ = false;
    bool pictureLost_ = false;
    bool holdingEvents_ = false;
    std::filesystem::path screenshotFolder_ = ".";
};

}  // namespace hf
