/*
 * Turns the backend's suspended state and count into one pause, one cancel and one return. gone_
 * lasts until the app is shown again; back_ lasts until the next Away(), which therefore has to
 * open each frame.
 */
#include "platform/core/Suspension.h"

#include "platform/Backend.h"
#include "platform/audio/Audio.h"
#include "platform/input/FingerSlots.h"

namespace hf {

bool Suspension::Away() {
    back_ = false;
    Notice();
    ReturnIfBack();
    return backend_.Suspended();
}

void Suspension::AfterEvents() {
    Notice();
    if (cancelDue_) input_.Pointers().CancelAll();
    cancelDue_ = false;
    ReturnIfBack();  // gone and back within the frame's events: its sounds are heard
}

void Suspension::ReturnIfBack() {
    if (!gone_ || backend_.Suspended()) return;
    gone_ = false;
    back_ = true;
    audio_.SetPaused(false);
}

float Suspension::FrameTime(float dt) const { return back_ ? kNominalFrameTime : dt; }

void Suspension::Notice() {
    const long times = backend_.TimesSuspended();
    // The count catches a trip that no call saw: with 3 seen and 4 now, the app left even though
    // Suspended() is false.
    const bool left = backend_.Suspended() || times != timesSeen_;
    timesSeen_ = times;
    if (!left || gone_) return;
    gone_ = true;
    cancelDue_ = true;
    audio_.SetPaused(true);
}

}  // namespace hf
