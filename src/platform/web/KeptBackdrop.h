// The start of a frame that stays the same from frame to frame (the
// background, the lattice and whatever has not moved) is drawn once into a
// picture of its own, and copied from it while it stays the same: behind a
// dragged piece, the full-screen layers cost one opaque copy a frame instead
// of being blended anew, which a phone's GPU (and the browser's software one)
// feels as fill.
#pragma once

#include "platform/web/WebFrame.h"

namespace hf {

struct KeptPart {
    FramePoint end;   // the kept start of the frame ends here
    int version = 0;  // 0: nothing kept; a new number each time what is kept changes
};

class KeptBackdrop {
public:
    // The part of `frame` (drawn over width x height pixels) to copy from the
    // kept picture. A start is kept once it has been the same three frames
    // running and fills enough to be worth a copy; a longer one takes its
    // place only when it fills enough more. What is kept is dropped at the
    // first frame that differs within it, or at a new size.
    KeptPart Next(const WebFrame& frame, int width, int height);

    // The copy costs a screen of fill a frame, and each new picture its start's fill once more.
    static constexpr float kLeastKeptScreens = 1.5f;
    static constexpr float kLeastGrownScreens = 0.5f;  // more than the start kept

private:
    bool IsWorthKeeping(const WebFrame& frame, FramePoint end, int width, int height) const;

    WebFrame last_;
    FramePoint lastShared_;
    KeptPart kept_;
    int width_ = 0;
    int height_ = 0;
    int nextVersion_ = 1;
};

}  // namespace hf
