#include "platform/sdl/SdlInput.h"

#include "platform/input/FingerSlots.h"

namespace hf {

namespace {

// The pixel centre under window point (x, y), y up.
Vec2 FromWindow(float x, float y, const WindowMetrics& m) {
    float sx = static_cast<float>(m.drawableWidth) / m.windowWidth;
    float sy = static_cast<float>(m.drawableHeight) / m.windowHeight;
    return {(x + 0.5f) * sx, m.drawableHeight - (y + 0.5f) * sy};
}

bool IsEscapeKey(const SDL_KeyboardEvent& key) {
    return !key.repeat && (key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK);
}

}  // namespace

void SdlInput::Handle(const SDL_Event& e, const WindowMetrics& metrics, Input& input) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            HandleMouse(e, metrics, input);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleTouch(e, metrics, input);
            break;
        case SDL_KEYDOWN:
            if (IsEscapeKey(e.key)) input.Push({InputEvent::Kind::EscapeDown, 0, {}});
            break;
        default:
            break;
    }
}

void SdlInput::HandleMouse(const SDL_Event& e, const WindowMetrics& m, Input& input) {
    if (e.type == SDL_MOUSEMOTION) {
        if (e.motion.which == SDL_TOUCH_MOUSEID) return;
        input.Pointers().Report(
            InputEvent::Kind::FingerMove, Pointer::Mouse(),
            FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), m));
        return;
    }
    if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) return;
    input.Pointers().Report(
        e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::FingerDown : InputEvent::Kind::FingerUp,
        Pointer::Mouse(),
        FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y), m));
}

void SdlInput::HandleTouch(const SDL_Event& e, const WindowMetrics& m, Input& input) {
    // Touch coordinates are fractions of the window.
    Vec2 position{e.tfinger.x * m.drawableWidth, (1 - e.tfinger.y) * m.drawableHeight};
    InputEvent::Kind kind = e.type == SDL_FINGERDOWN ? InputEvent::Kind::FingerDown
                            : e.type == SDL_FINGERUP ? InputEvent::Kind::FingerUp
                                                     : InputEvent::Kind::FingerMove;
    input.Pointers().Report(kind, Pointer::Touch(e.tfinger.fingerId), position);
}

}  // namespace hf
