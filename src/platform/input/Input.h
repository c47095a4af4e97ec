// Input as the game sees it: sampled once at the start of each frame from the
// backend's events, then constant for the whole frame (every GUI pass of a
// frame sees the same phases and key-downs).
//
// A finger that goes down and up within one frame is reported as began in
// that frame and ended in the next, so no tap is lost; one that goes down and
// up many times within a frame is one tap, so a backlog never holds input back. Only touch 0 drives
// the pointer and the primary button: a touch that begins is a primary-button-down. With
// multi-touch off only the first finger down is reported.
#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include "platform/math/Math.h"

namespace hf {

class FingerSlots;

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// Raw events from a backend, screen pixels with the origin at the bottom left.
struct InputEvent {
    enum class Kind { FingerDown, FingerMove, FingerUp, FingerCancel, EscapeDown };
    Kind kind = Kind::FingerDown;
    int finger = 0;  // backend's finger id; the desktop mouse is finger 0
    Vec2 position;
};

struct Touch {
    int finger = -1;
    TouchPhase phase = TouchPhase::Stationary;
    Vec2 position;
};

class Input {
public:
    static constexpr int kMaxTouches = 10;
    static constexpr size_t kMaxQueuedEvents = 4096;

    Input();
    ~Input();

    // Where backends report a device's pointers (the mouse, touches), each then driving
    // an engine finger of its own (FingerSlots.h).
    FingerSlots& Pointers() { return *pointers_; }

    // Events arrive in the backend's drawable pixels; the game's screen starts
    // `origin` pixels into it (a centred area), so positions are moved by it.
    void SetOrigin(Vec2 origin) { origin_ = origin; }
    // Queues an event for the next frame. A full queue is first compacted
    // (moves superseded by a later one, a finger's lift and press again, and
    // repeated escapes go); an event that still finds no room is dropped,
    // returning false, and the frame's drops are logged once, by kind.
    bool Push(const InputEvent& e);
    // Turns queued events into this frame's state. Called by the engine, once a frame.
    void Sample();

    int TouchCount() const { return touchCount_; }
    // i < TouchCount(); touch 0 is the first finger down.
    // An index outside 0 .. TouchCount() - 1 reads an idle touch (finger -1).
    const Touch& GetTouch(int i) const {
        static const Touch idle;
        return i >= 0 && i < touchCount_ ? touches_[static_cast<size_t>(i)] : idle;
    }
    bool MultiTouchEnabled() const { return multiTouch_; }
    void SetMultiTouchEnabled(bool on) { multiTouch_ = on; }
    Vec2 PointerPosition() const { return pointer_; }
    bool EscapeDown() const { return escapeDown_; }
    bool PrimaryButtonDown() const { return primaryDown_; }
    bool PrimaryButtonUp() const { return primaryUp_; }

private:
    // A tracked finger. Events that arrive in the frame it began are held
    // back and reported in the next frame, so its began phase is never lost.
    struct Finger {
        int id = -1;
        Vec2 position;
        TouchPhase phase = TouchPhase::Began;
        bool down = true;  // no up or cancel seen yet
        bool movePending = false;
        bool liftPending = false;
        TouchPhase liftPhase = TouchPhase::Ended;
        Vec2 pendingPosition;
    };
    Finger* FindFinger(int id);
    Finger* FindDownFinger(int id);
    bool AnyFingerDown() const;
    void RemoveLiftedFingers();
    void ApplyPending();
    void DrainQueue();
    void CompactQueue();
    void ReportDropped();
    bool Apply(const InputEvent& e);  // false: the event must wait for the next frame
    bool ApplyDown(const InputEvent& e);
    void ApplyMove(const InputEvent& e);
    void ApplyLift(const InputEvent& e, TouchPhase phase);
    void Publish();

    std::array<InputEvent, kMaxQueuedEvents> queue_{};
    size_t queued_ = 0;
    std::array<int, 5> dropped_{};               // this frame's drops, by event kind
    std::array<Finger, kMaxTouches> fingers_{};  // in the order they went down
    int fingerCount_ = 0;
    std::array<Touch, kMaxTouches> touches_{};
    int touchCount_ = 0;
    bool multiTouch_ = true;
    Vec2 pointer_;
    Vec2 origin_;
    std::unique_ptr<FingerSlots> pointers_;
    bool escapeDown_ = false, primaryDown_ = false, primaryUp_ = false;
};

}  // namespace hf
