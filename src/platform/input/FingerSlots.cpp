/*
 * Turns pointer reports into finger events: a press claims a slot, later reports find it by
 * pointer, and a lift or cancel releases it. The slot's index is the finger number pushed to
 * Input.
 */
#include "platform/input/FingerSlots.h"

namespace hf {

void FingerSlots::Report(InputEvent::Kind kind, Pointer pointer, Vec2 at) {
    int finger = FingerOf(pointer);
    if (kind == InputEvent::Kind::FingerDown) finger = finger < 0 ? Take(pointer) : -1;
    if (finger < 0) return;
    Slot& slot = slots_[static_cast<size_t>(finger)];
    slot.at = at;
    if (kind == InputEvent::Kind::FingerUp || kind == InputEvent::Kind::FingerCancel)
        slot.held = false;
    input_.Push({kind, finger, at});
}

void FingerSlots::CancelAll() {
    for (size_t finger = 0; finger < slots_.size(); ++finger) {
        Slot& slot = slots_[finger];
        if (slot.held)
            input_.Push({InputEvent::Kind::FingerCancel, static_cast<int>(finger), slot.at});
        slot.held = false;
    }
}

int FingerSlots::FingerOf(Pointer pointer) const {
    // A released slot keeps its old pointer, so a match counts only while held is set.
    for (size_t finger = 0; finger < slots_.size(); ++finger)
        if (slots_[finger].held && slots_[finger].pointer == pointer)
            return static_cast<int>(finger);
    return -1;
}

int FingerSlots::Take(Pointer pointer) {
    // The mouse tries slot 0 alone. With fingers 1 and 3 held, a new touch takes 2.
    const size_t first = pointer.mouse ? kMouseFinger : kMouseFinger + 1;
    const size_t end = pointer.mouse ? first + 1 : slots_.size();
    for (size_t finger = first; finger < end; ++finger) {
        if (slots_[finger].held) continue;
        slots_[finger] = {true, pointer, {}};
        return static_cast<int>(finger);
    }
    return -1;
}

}  // namespace hf
