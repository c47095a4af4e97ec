// The numbers the program and the page (WebInput.js, WebGl.js) share: the layout
// and kinds of the input records the page queues, and the modes of the batches
// it draws. This list is the one source of both sides: tools/web/page_protocol.py
// writes it into the page's script as HF_PAGE (page-protocol.js), so the page reads
// HF_PAGE.event.FingerUp where the program reads PageEvent::FingerUp.
#pragma once

#include <cstdint>

namespace hf {

enum class PageEvent : int32_t {
    FingerDown = 0,
    FingerMove = 1,
    FingerUp = 2,
    FingerCancel = 3,
    Escape = 4,
};
inline constexpr int32_t kPageEventKinds = 5;

// Where each value of an input record sits, one 32-bit word each: its kind
// (PageEvent), the pointer's id (PointerEvent.pointerId) and 1 for the mouse
// (0 a touch or pen) as ints; its place in canvas pixels, origin bottom left,
// y up, as floats. Words is the record's length.
enum class PageRecord : int32_t {
    Kind = 0,
    Pointer = 1,
    Mouse = 2,
    X = 3,
    Y = 4,
    Words = 5,
};

// A batch's mode, its first int (WebFrame.h).
enum BatchMode : int32_t {
    kBlended = 0,
    kOpaque = 1,
    kClear = 2,
};

}  // namespace hf
