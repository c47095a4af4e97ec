#include "platform/sdl/SdlInput.h"

namespace hf {

namespace {

void Push(Input& input, InputEvent::Kind kind, int finger, Vec2 position) {
    InputEvent e;
    e.kind = kind;
    e.finger = finger;
    e.position = position;
    input.Push(e);
}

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
            if (IsEscapeKey(e.key)) Push(input, InputEvent::Kind::EscapeDown, 0, {});
            break;
        default:
            break;
    }
}

void SdlInput::HandleMouse(const SDL_Event& e, const WindowMetrics& m, Input& input) {
    if (e.type == SDL_MOUSEMOTION) {
        if (!mouseDown_ || e.motion.which == SDL_TOUCH_MOUSEID) return;
        mousePosition_ =
            FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), m);
        Push(input, InputEvent::Kind::FingerMove, kMouseFinger, mousePosition_);
        return;
    }
    if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) return;
    bool down = e.type == SDL_MOUSEBUTTONDOWN;
    if (down == mouseDown_) return;
    mouseDown_ = down;
    mousePosition_ = FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y), m);
    Push(input, down ? InputEvent::Kind::FingerDown : InputEvent::Kind::FingerUp, kMouseFinger,
         mousePosition_);
}

int SdlInput::FingerFor(SDL_FingerID id, bool starting) {
    for (int i = 0; i < Input::kMaxTouches; ++i)
        if (touchUsed_[i] && touches_[i] == id) return i;
    if (!starting) return -1;
    for (int i = 0; i < Input::kMaxTouches; ++i) {
        if (touchUsed_[i]) continue;
        touchUsed_[i] = true;
        touches_[i] = id;
        return i;
    }
    return -1;  // more fingers than the engine tracks
}

void SdlInput::HandleTouch(const SDL_Event& e, const WindowMetrics& m, Input& input) {
    int slot = FingerFor(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
    if (slot < 0) return;
    // Touch coordinates are fractions of the window.
    Vec2 position{e.tfinger.x * m.drawableWidth, (1 - e.tfinger.y) * m.drawableHeight};
    touchPositions_[slot] = position;
    InputEvent::Kind kind = e.type == SDL_FINGERDOWN ? InputEvent::Kind::FingerDown
                            : e.type == SDL_FINGERUP ? InputEvent::Kind::FingerUp
                                                     : InputEvent::Kind::FingerMove;
    if (e.type == SDL_FINGERUP) touchUsed_[slot] = false;
    Push(input, kind, slot + 1, position);
}

void SdlInput::CancelAll(Input& input) {
    if (mouseDown_) Push(input, InputEvent::Kind::FingerCancel, kMouseFinger, mousePosition_);
    mouseDown_ = false;
    for (int i = 0; i < Input::kMaxTouches; ++i) {
        if (touchUsed_[i]) Push(input, InputEvent::Kind::FingerCancel, i + 1, touchPositions_[i]);
        touchUsed_[i] = false;
    }
}

}  // namespace hf
