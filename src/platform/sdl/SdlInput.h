// Turns SDL's mouse, touch and key events into the engine's input events:
// the left mouse button drives finger 0 as a finger would (down, moves while
// held, up), each real touch drives a finger of its own (1 and up), and
// Escape or a phone's back key is the Escape key.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>

#include "platform/input/Input.h"

namespace hf {

// How window coordinates map to drawable pixels.
struct WindowMetrics {
    int windowWidth = 1, windowHeight = 1;      // SDL window coordinates
    int drawableWidth = 1, drawableHeight = 1;  // pixels
};

class SdlInput {
public:
    static constexpr int kMouseFinger = 0;

    // Queues the input event `e` stands for, if any.
    void Handle(const SDL_Event& e, const WindowMetrics& metrics, Input& input);
    // Cancels every finger held down: the window went to the background.
    void CancelAll(Input& input);

private:
    void HandleMouse(const SDL_Event& e, const WindowMetrics& m, Input& input);
    void HandleTouch(const SDL_Event& e, const WindowMetrics& m, Input& input);
    int FingerFor(SDL_FingerID id, bool starting);

    bool mouseDown_ = false;
    Vec2 mousePosition_;
    // Slot i holds the SDL finger that drives engine finger i + 1.
    std::array<SDL_FingerID, Input::kMaxTouches> touches_{};
    std::array<bool, Input::kMaxTouches> touchUsed_{};
    std::array<Vec2, Input::kMaxTouches> touchPositions_{};
};

}  // namespace hf
