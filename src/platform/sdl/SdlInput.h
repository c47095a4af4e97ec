// Turns SDL's mouse, touch and key events into the engine's input events: the
// left mouse button and each real touch are pointers, each driving a finger of
// its own (Input::Pointers, FingerSlots.h), and Escape or a phone's back key is
// the Escape key.
#pragma once

#include <SDL.h>

#include "platform/input/Input.h"

namespace hf {

// How window coordinates map to drawable pixels.
struct WindowMetrics {
    int windowWidth = 1, windowHeight = 1;      // SDL window coordinates
    int drawableWidth = 1, drawableHeight = 1;  // pixels
};

class SdlInput {
public:
    // Queues the input event `e` stands for, if any.
    void Handle(const SDL_Event& e, const WindowMetrics& metrics, Input& input);

private:
    void HandleMouse(const SDL_Event& e, const WindowMetrics& m, Input& input);
    void HandleTouch(const SDL_Event& e, const WindowMetrics& m, Input& input);
};

}  // namespace hf
