// The boundary between the engine core and a platform backend (headless,
// desktop, browser). The core never includes a backend's headers; a backend
// knows nothing of the game. Backends are chosen in one place: Backends.cpp.
#pragma once

#include <memory>
#include <string>

#include "platform/CameraMath.h"

namespace hf {

class Input;
class DrawList;

class PlatformBackend {
public:
    virtual ~PlatformBackend() = default;

    virtual const char* Name() const = 0;
    // Hands the events that arrived since the last call to `input`. Never blocks.
    virtual void PollEvents(Input& input) = 0;
    // Drawable size in pixels.
    virtual ScreenSize GetScreenSize() const = 0;
    // Rasterises and shows one frame.
    virtual void Present(const DrawList& list) = 0;
    // True while the app is in the background (window minimised or hidden):
    // the engine then runs no frame and its clocks stand still.
    virtual bool Suspended() const { return false; }
    // The user asked to close the app (window closed).
    virtual bool CloseRequested() const { return false; }
};

// Creates the backend of that name ("headless", "sdl", ...), or nullptr when it
// is not built into this program.
std::unique_ptr<PlatformBackend> CreateBackend(const std::string& name);

}  // namespace hf
