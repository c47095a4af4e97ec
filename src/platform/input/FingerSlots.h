// Which engine finger each of a device's pointers drives, the same for every backend: the
// mouse is finger 0 while its button is held; each touch (or pen) takes the lowest free
// finger from 1 as it goes down and frees it as it lifts; a touch past Input::kMaxTouches,
// and a pointer's second press while it is down, drive nothing. Each finger's last place is
// kept, so that the fingers held as the app leaves are cancelled where they were.
// Every Input has one (Input::Pointers): backends report their pointers to it.
#pragma once

#include <array>
#include <cstdint>

#include "platform/input/Input.h"

namespace hf {

// A device's pointer: the mouse, or a touch (or pen) by the device's id for it.
struct Pointer {
    static Pointer Mouse() { return {true, 0}; }
    static Pointer Touch(int64_t id) { return {false, id}; }
    bool mouse = false;
    int64_t id = 0;  // a touch's; every mouse is the one mouse
    bool operator==(const Pointer&) const = default;
};

class FingerSlots {
public:
    static constexpr int kMouseFinger = 0;

    explicit FingerSlots(Input& input) : input_(input) {}

    // Queues `kind` (a finger's: down, move, up or cancel) of `pointer` at `at` as its
    // finger's; the event of a pointer that drives no finger is dropped.
    void Report(InputEvent::Kind kind, Pointer pointer, Vec2 at);
    // Cancels every finger held, at its last place, and frees them all.
    void CancelAll();

private:
    struct Slot {
        bool held = false;
        Pointer pointer;
        Vec2 at;
    };
    int FingerOf(Pointer pointer) const;  // -1: none
    int Take(Pointer pointer);            // -1: no finger free for it

    Input& input_;
    std::array<Slot, Input::kMaxTouches + 1> slots_{};  // slot i drives finger i
};

}  // namespace hf
