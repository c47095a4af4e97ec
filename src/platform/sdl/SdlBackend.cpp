#include "platform/sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/core/Log.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/PosixPlatform.h"
#include "platform/sdl/PngReader.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/WindowRenderer.h"

namespace hf {

namespace {

void SetHints() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // Mouse and touch stay apart: each drives its own fingers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that focuses the window is a touch too, as on a phone.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

// The phone-shaped window that fits the usable part of the first display.
SDL_Point WindowSize() {
    SDL_Rect usable{0, 0, 1280, 800};
    SDL_GetDisplayUsableBounds(0, &usable);
    float h = usable.h * SdlBackend::kShareOfDisplay;
    float w = h * SdlBackend::kAspect;
    if (w > usable.w * SdlBackend::kShareOfDisplay) {
        w = usable.w * SdlBackend::kShareOfDisplay;
        h = w / SdlBackend::kAspect;
    }
    return {std::max(static_cast<int>(w), 90), std::max(static_cast<int>(h), 195)};
}

// Named by the local time, to the millisecond, so that names sort by time.
std::string ScreenshotName() {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) % 1000;
    char name[64];
    std::tm local{};
    localtime_r(&seconds, &local);
    size_t n = std::strftime(name, sizeof name, "hexfill-%Y%m%d-%H%M%S", &local);
    std::snprintf(name + n, sizeof name - n, "-%03d.png", static_cast<int>(ms.count()));
    return name;
}

// The image of `file` halved until it is at most kIconMaxPx across: the
// window and the system each keep a copy.
SDL_Surface* ReadIcon(const std::filesystem::path& file) {
    PngReader png(file);
    int halvings = 0;
    while (((std::max(png.Width(), png.Height()) - 1) >> halvings) >= SdlBackend::kIconMaxPx)
        ++halvings;
    SDL_Surface* icon = nullptr;
    int row = 0;
    auto start = [&](int width, int height) -> std::string {
        icon = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        return icon ? "" : SDL_GetError();
    };
    std::string error = ReadReduced(png, halvings, start, [&](const uint8_t* pixels) {
        std::copy(pixels, pixels + icon->w * 4,
                  static_cast<uint8_t*>(icon->pixels) + row++ * icon->pitch);
    });
    if (error.empty()) return icon;
    LogLine("sdl: no window icon: " + error);
    if (icon) SDL_FreeSurface(icon);
    return nullptr;
}

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Open() {
    SetHints();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        LogLine(std::string("sdl: no display: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Point size = WindowSize();
    SDL_Window* window =
        SDL_CreateWindow("hexfill", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? CreateWindowRenderer(window) : nullptr;
    if (!renderer) {
        LogLine(std::string("sdl: cannot open a window: ") + SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::unique_ptr<SdlBackend>(new SdlBackend(window, renderer));
}

SdlBackend::SdlBackend(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window),
      renderer_(renderer),
      drawer_(std::make_unique<SdlRenderer>(renderer)),
      input_(std::make_unique<SdlInput>()),
      audio_(std::make_unique<SdlAudio>()) {
    SDL_SetWindowMinimumSize(window_, 180, 390);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    // SDL's software renderer claims vsync it does not keep: the loop paces it.
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) && !(info.flags & SDL_RENDERER_SOFTWARE);
    ScreenSize screen = GetScreenSize();
    LogLine("sdl: window " + std::to_string(screen.width) + "x" + std::to_string(screen.height) +
            " px, renderer " + info.name + (vsync_ ? ", vsync" : ""));
}

SdlBackend::~SdlBackend() {
    audio_.reset();
    drawer_.reset();  // its textures belong to the renderer
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

ScreenSize SdlBackend::GetScreenSize() const {
    ScreenSize size;
    SDL_GetRendererOutputSize(renderer_, &size.width, &size.height);
    return size;
}

std::chrono::microseconds SdlBackend::RefreshInterval() const {
    SDL_DisplayMode mode{};
    int hz = SDL_GetWindowDisplayMode(window_, &mode) == 0 ? mode.refresh_rate : 0;
    return std::chrono::microseconds(1000000 / (hz > 0 ? hz : 60));
}

WindowMetrics SdlBackend::Metrics() const {
    WindowMetrics m;
    SDL_GetWindowSize(window_, &m.windowWidth, &m.windowHeight);
    SDL_GetRendererOutputSize(renderer_, &m.drawableWidth, &m.drawableHeight);
    m.windowWidth = std::max(m.windowWidth, 1);
    m.windowHeight = std::max(m.windowHeight, 1);
    return m;
}

void SdlBackend::PollEvents(Input& input) {
    if (holdingEvents_) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e, &input);
}

void SdlBackend::WaitForEvents(int timeoutMs) {
    SDL_Event e;
    if (!SDL_WaitEventTimeout(&e, timeoutMs)) return;
    do Handle(e, nullptr);
    while (SDL_PollEvent(&e));
}

void SdlBackend::WaitForAnEvent(int timeoutMs) { SDL_WaitEventTimeout(nullptr, timeoutMs); }

void SdlBackend::WakeLoop() {
    SDL_Event e{};
    e.type = SDL_USEREVENT;
    SDL_PushEvent(&e);
}

void SdlBackend::Handle(const SDL_Event& e, Input* input) {
    if (e.type == SDL_QUIT) closeRequested_ = true;
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F12 && !e.key.repeat)
        screenshotRequested_ = true;
    if (e.type == SDL_WINDOWEVENT) HandleWindowEvent(e);
    if (input && !Suspended()) input_->Handle(e, Metrics(), *input);
}

void SdlBackend::HandleWindowEvent(const SDL_Event& e) {
    bool wasSuspended = Suspended();
    switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimised_ = false;
            break;
        case SDL_WINDOWEVENT_HIDDEN:
            hidden_ = true;
            break;
        case SDL_WINDOWEVENT_SHOWN:
            hidden_ = false;
            break;
        default:
            break;
    }
    if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
        e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
        e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
        pictureLost_ = true;
    if (Suspended() == wasSuspended) return;
    timesSuspended_ += Suspended();
    if (presented_) LogLine(Suspended() ? "sdl: in the background" : "sdl: back in the foreground");
}

void SdlBackend::Present(const DrawList& list) {
    pictureLost_ = false;
    drawer_->Draw(list);
    if (screenshotRequested_) SaveScreenshot();
    SDL_RenderPresent(renderer_);
    if (presented_) return;
    presented_ = true;
    LogLine("sdl: first frame presented");
}

void SdlBackend::SetIcon(const std::filesystem::path& png) {
    SDL_Surface* icon = ReadIcon(png);
    if (!icon) return;
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

void SdlBackend::SaveScreenshot() {
    screenshotRequested_ = false;
    std::filesystem::path file = screenshotFolder_ / ScreenshotName();
    std::string error;
    if (Files().MakeFolders(screenshotFolder_) != 0)
        error = "cannot make the folder " + screenshotFolder_.string() + " (" +
                FileErrorText(errno) + ")";
    else
        error = WriteRendererOutput(renderer_, Files(), file);
    LogLine(error.empty() ? "sdl: screenshot " + file.string()
                          : "sdl: screenshot failed: " + error);
}

FileSystem& SdlBackend::Files() { return PosixFiles(); }
std::filesystem::path SdlBackend::DefaultDataDir() const { return PosixDataDir(); }
std::filesystem::path SdlBackend::DefaultAssetDir() const { return PosixAssetDir(); }
std::string SdlBackend::SystemLanguage() const { return PosixSystemLanguage(); }
AudioOut& SdlBackend::AudioOutput() { return *audio_; }

void SdlBackend::ReportFatal(const std::string& message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "hexfill", message.c_str(), window_);
}

void SdlBackend::ShareText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0)
        LogLine(std::string("sdl: the clipboard refused the shared text: ") + SDL_GetError());
}

namespace {

// Without an X11 or Wayland display SDL could only pick a driver that shows nothing.
bool DisplayPresent() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        if (const char* value = std::getenv(name); value && *value) return true;
    return false;
}

}  // namespace

std::unique_ptr<PlatformBackend> CreateSdlBackend() {
    return DisplayPresent() ? SdlBackend::Open() : nullptr;
}

}  // namespace hf
