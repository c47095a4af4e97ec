#include "platform/input/Input.h"

#include <algorithm>

#include "platform/core/Error.h"
#include "platform/input/FingerSlots.h"

namespace hf {

namespace {

bool IsLift(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
}

}  // namespace

Input::Input() : pointers_(std::make_unique<FingerSlots>(*this)) {}
Input::~Input() = default;

bool Input::Push(const InputEvent& e) {
    if (queued_ == kMaxQueuedEvents) CompactQueue();
    if (queued_ < kMaxQueuedEvents) {
        InputEvent& queued = queue_[queued_++] = e;
        queued.position = {e.position.x - origin_.x, e.position.y - origin_.y};
        return true;
    }
    ++dropped_[static_cast<size_t>(e.kind)];
    return false;
}

namespace {

// What compaction remembers of the next kept event of one finger.
struct LaterOfFinger {
    int finger;
    bool move;         // the next kept event of the finger is a move
    size_t downIndex;  // ... or a press at this index (kNone when it is not)
};
constexpr size_t kNone = ~size_t{0};

LaterOfFinger& Later(std::array<LaterOfFinger, 2 * Input::kMaxTouches>& later, int& count,
                     int finger) {
    for (int i = 0; i < count; ++i)
        if (later[static_cast<size_t>(i)].finger == finger) return later[static_cast<size_t>(i)];
    if (count == static_cast<int>(later.size())) count = 0;  // more fingers than real hands
    later[static_cast<size_t>(count)] = {finger, false, kNone};
    return later[static_cast<size_t>(count++)];
}

}  // namespace

// One pass from the newest event back; what is dropped changes no outcome
// but the number of taps a storm on one finger makes.
void Input::CompactQueue() {
    std::array<bool, kMaxQueuedEvents> drop{};
    std::array<LaterOfFinger, 2 * kMaxTouches> later{};
    int fingers = 0;
    bool laterEscape = false;
    for (size_t i = queued_; i-- > 0;) {
        const InputEvent& e = queue_[i];
        if (e.kind == InputEvent::Kind::EscapeDown) {
            drop[i] = laterEscape;
            laterEscape = true;
            continue;
        }
        laterEscape = false;
        LaterOfFinger& next = Later(later, fingers, e.finger);
        if (e.kind == InputEvent::Kind::FingerMove) {
            drop[i] = next.move;
            next.move = true;
            continue;
        }
        if (e.kind == InputEvent::Kind::FingerUp && next.downIndex != kNone) {
            drop[i] = drop[next.downIndex] = true;  // lifted and pressed again: still down
            next = {e.finger, false, kNone};
            continue;
        }
        next = {e.finger, false, e.kind == InputEvent::Kind::FingerDown ? i : kNone};
    }
    size_t kept = 0;
    for (size_t i = 0; i < queued_; ++i)
        if (!drop[i]) queue_[kept++] = queue_[i];
    queued_ = kept;
}

void Input::ReportDropped() {
    int total = 0;
    for (int n : dropped_) total += n;
    if (total == 0) return;
    static const char* const kNames[] = {"presses", "moves", "lifts", "cancels", "escapes"};
    std::string kinds;
    for (size_t k = 0; k < dropped_.size(); ++k)
        if (dropped_[k] > 0)
            kinds += (kinds.empty() ? "" : ", ") + std::to_string(dropped_[k]) + " " + kNames[k];
    HF_WARN("input", "input queue full (" + std::to_string(kMaxQueuedEvents) +
                         " events): dropped " + std::to_string(total) + " events (" + kinds + ")");
    dropped_ = {};
}

void Input::Sample() {
    ReportDropped();
    escapeDown_ = false;
    RemoveLiftedFingers();
    ApplyPending();
    DrainQueue();
    Publish();
}

// Fingers reported as ended or cancelled last frame are gone now.
void Input::RemoveLiftedFingers() {
    auto end = std::remove_if(fingers_.begin(), fingers_.begin() + fingerCount_,
                              [](const Finger& f) { return IsLift(f.phase); });
    fingerCount_ = static_cast<int>(end - fingers_.begin());
}

void Input::ApplyPending() {
    for (int i = 0; i < fingerCount_; ++i) {
        Finger& f = fingers_[static_cast<size_t>(i)];
        f.phase = TouchPhase::Stationary;
        if (f.liftPending) {
            f.phase = f.liftPhase;
            f.position = f.pendingPosition;
        } else if (f.movePending) {
            f.phase = TouchPhase::Moved;
            f.position = f.pendingPosition;
        }
        f.liftPending = f.movePending = false;
    }
}

// Applies queued events in order; one that must wait keeps itself and all later ones queued.
void Input::DrainQueue() {
    size_t applied = 0;
    while (applied < queued_ && Apply(queue_[applied])) ++applied;
    std::copy(queue_.begin() + static_cast<std::ptrdiff_t>(applied),
              queue_.begin() + static_cast<std::ptrdiff_t>(queued_), queue_.begin());
    queued_ -= applied;
}

bool Input::Apply(const InputEvent& e) {
    switch (e.kind) {
        case InputEvent::Kind::FingerDown:
            return ApplyDown(e);
        case InputEvent::Kind::FingerMove:
            ApplyMove(e);
            return true;
        case InputEvent::Kind::FingerUp:
            ApplyLift(e, TouchPhase::Ended);
            return true;
        case InputEvent::Kind::FingerCancel:
            ApplyLift(e, TouchPhase::Cancelled);
            return true;
        case InputEvent::Kind::EscapeDown:
            escapeDown_ = true;
            return true;
    }
    return true;
}

// A finger id still being reported from its last press waits until it is gone;
// with multi-touch off, so does any new finger while the last one is lifting.
bool Input::ApplyDown(const InputEvent& e) {
    if (Finger* same = FindFinger(e.finger)) {
        if (same->phase == TouchPhase::Began && same->liftPending) {
            same->down = true;  // pressed again within the frame it began: still one tap
            same->liftPending = same->movePending = false;
            return true;
        }
        return same->down;  // a repeated down is ignored
    }
    if (!multiTouch_ && AnyFingerDown()) return true;
    if (!multiTouch_ && fingerCount_ > 0) return false;
    if (fingerCount_ == kMaxTouches) {
        HF_WARN("input", "more than " + std::to_string(kMaxTouches) + " fingers; ignoring one");
        return true;
    }
    Finger& f = fingers_[static_cast<size_t>(fingerCount_++)];
    f = Finger{};
    f.id = e.finger;
    f.position = e.position;
    return true;
}

void Input::ApplyMove(const InputEvent& e) {
    Finger* f = FindDownFinger(e.finger);
    if (!f) return;
    if (f->phase == TouchPhase::Began) {
        f->movePending = true;
        f->pendingPosition = e.position;
        return;
    }
    f->phase = TouchPhase::Moved;
    f->position = e.position;
}

void Input::ApplyLift(const InputEvent& e, TouchPhase phase) {
    Finger* f = FindDownFinger(e.finger);
    if (!f) return;
    f->down = false;
    if (f->phase == TouchPhase::Began) {
        f->liftPending = true;
        f->liftPhase = phase;
        f->pendingPosition = e.position;
        return;
    }
    f->phase = phase;
    f->position = e.position;
}

void Input::Publish() {
    touchCount_ = multiTouch_ ? fingerCount_ : std::min(fingerCount_, 1);
    for (int i = 0; i < touchCount_; ++i) {
        const Finger& f = fingers_[static_cast<size_t>(i)];
        touches_[static_cast<size_t>(i)] = Touch{f.id, f.phase, f.position};
    }
    primaryDown_ = touchCount_ > 0 && touches_[0].phase == TouchPhase::Began;
    primaryUp_ = touchCount_ > 0 && touches_[0].phase == TouchPhase::Ended;
    if (touchCount_ > 0) pointer_ = touches_[0].position;
}

Input::Finger* Input::FindFinger(int id) {
    for (int i = 0; i < fingerCount_; ++i)
        if (fingers_[static_cast<size_t>(i)].id == id) return &fingers_[static_cast<size_t>(i)];
    return nullptr;
}

Input::Finger* Input::FindDownFinger(int id) {
    Finger* f = FindFinger(id);
    return f && f->down ? f : nullptr;
}

bool Input::AnyFingerDown() const {
    for (int i = 0; i < fingerCount_; ++i)
        if (fingers_[static_cast<size_t>(i)].down) return true;
    return false;
}

}  // namespace hf
