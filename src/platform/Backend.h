// The boundary between the engine core and a platform backend (headless,
// desktop, browser): everything that differs between platforms is asked of
// the backend through this one interface. The core never includes a
// backend's headers; a backend knows the engine but nothing of the game.
// Backends are chosen in one place: Backends.cpp.
//
// Adding a backend: a folder under src/platform/ with a class deriving from
// PlatformBackend, one line in Backends.cpp's list, one condition in
// src/platform/CMakeLists.txt. Every program, the browser's included, takes
// its backend from that list (CreatePlayBackend) and tells it what it needs
// through EngineConfig (Engine.h).
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/math/CameraMath.h"

namespace hf {

class AudioOut;
class DrawList;
class Engine;
class FileSystem;
class Input;

// The frame time a loop hands the engine: the wall time since the last frame,
// at most kMaxFrameTime; kNominalFrameTime for the first frame (and, as the
// engine makes it, the first after a suspension), so that no clock jumps.
inline constexpr float kMaxFrameTime = 0.1f;
inline constexpr float kNominalFrameTime = 1.0f / 60;

class PlatformBackend {
public:
    virtual ~PlatformBackend() = default;

    virtual const char* Name() const = 0;

    // Frames.
    //
    // Runs the game: calls engine.Frame(dt) once a display refresh until
    // engine.QuitRequested() or CloseRequested(), running no frame while
    // Suspended(). Where engine.SecondsUntilChange() allows, it may wait for
    // input instead, then run the frames it skipped (Engine.h). Returns true when the game has
    // ended; false when it returns at once because the platform calls the frames itself (the
    // browser): `engine` must then outlive the call.
    virtual bool RunLoop(Engine& engine) = 0;
    // Whether the program may end itself (Engine::Quit). A page cannot: the
    // browser's own back or a closed tab leave it.
    virtual bool CanQuit() const { return true; }
    // Hands the events that arrived since the last call to `input`. Never blocks.
    virtual void PollEvents(Input& input) = 0;
    // Drawable size in pixels.
    virtual ScreenSize GetScreenSize() const = 0;
    // The drawable's edges that the device covers (a notch, round corners, a home
    // indicator): the game's area keeps clear of them, its backdrop runs on into them.
    virtual ScreenInsets SafeInsets() const { return {}; }
    // Rasterises and shows one frame. The engine calls it only for a frame
    // that draws something new: the first, the first after a suspension, one
    // whose list differs from the last presented (DrawList::SameDrawing), or
    // one after RedrawRequested(). Between calls the platform goes on showing
    // the last frame presented; a frame not presented still ran every step.
    virtual void Present(const DrawList& list) = 0;
    // True when the next frame must be presented even if it draws nothing
    // new: the picture shown was lost (a window exposed or restored), or a
    // screenshot of the next frame is waiting.
    virtual bool RedrawRequested() const = 0;
    // True while the app is in the background (window minimised, page hidden):
    // the engine then runs no frame and its clocks stand still (Suspension.h
    // says what else follows). A backend reports it and does nothing more.
    virtual bool Suspended() const = 0;
    // How many times the app has gone to the background so far, the times no
    // frame saw included (a page hidden and shown again between two frames).
    virtual long TimesSuspended() const = 0;
    // The user asked to close the app (window closed).
    virtual bool CloseRequested() const = 0;
    // Callable from any thread: ends a wait of RunLoop's for input (a task
    // was posted to the main thread, Engine::PostToMainThread).
    virtual void WakeLoop() = 0;

    // Where things live.
    //
    // Every file the engine reads or writes goes through this file system.
    virtual FileSystem& Files() = 0;
    // The folder of the store and the log when the program names none.
    virtual std::filesystem::path DefaultDataDir() const = 0;
    // The folder of the scenes, templates and images when the program names none.
    virtual std::filesystem::path DefaultAssetDir() const = 0;
    // The player's language as an engine language name ("English",
    // "ChineseSimplified", ...: LanguageFromLocale in Language.h).
    virtual std::string SystemLanguage() const = 0;

    // Sound and vibration (AudioOut.h): the output the engine's Audio plays
    // through. Every backend has one; where the platform cannot sound, it
    // drops what it is given.
    virtual AudioOut& AudioOutput() = 0;

    // Sharing.
    //
    // Hands one line of text on where the player can paste or send it: the
    // platform's share sheet where it has one, else the clipboard.
    virtual void ShareText(const std::string& text) = 0;

    // Faults.
    //
    // Shows a build fault (Error.h) where a player or developer sees it; the
    // program stops after it returns.
    virtual void ReportFatal(const std::string& message) = 0;
};

// Creates the backend of that name ("headless", "sdl", "web"), or nullptr
// when it is not built into this program or cannot start here (the reason logged).
std::unique_ptr<PlatformBackend> CreateBackend(const std::string& name);
// The backend to play in: the first built-in one, in the order of the list in
// Backends.cpp, that can start here; nullptr when none can.
std::unique_ptr<PlatformBackend> CreatePlayBackend();
// Draws `list` into a PNG of its size without a display, with the first
// backend built in that can, and writes it to `file` through `files`
// (ReplaceFile in FileWrite.h); an error message, or empty on success.
std::string WriteScreenshot(const DrawList& list, FileSystem& files,
                            const std::filesystem::path& file);

}  // namespace hf
