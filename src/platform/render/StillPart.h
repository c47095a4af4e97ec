// Which start of a frame every backend draws once into a picture of its own
// and copies under later frames while it stays the same: the background, the
// lattice and whatever has not moved. Behind a dragged piece the full-screen
// layers then cost one opaque copy a frame instead of being drawn anew, which
// a phone's GPU, the browser's software one and SDL's software renderer all
// feel as fill. The backend draws the kept items into its picture whenever
// the version changes, and copies the picture in their place.
#pragma once

#include <cstddef>

#include "platform/render/DrawList.h"

namespace hf {

struct KeptItems {
    size_t count = 0;  // the list's first `count` items come from the picture
    int version = 0;   // 0: nothing kept; a new number each time what is kept changes
};

class StillPart {
public:
    // What of `list` to copy from the kept picture. A start is kept once it
    // has been the same three frames running and fills enough to be worth a
    // copy; a longer one takes its place only when it fills enough more. What
    // is kept is dropped at the first frame that differs within it, or at a
    // new area (DrawList::SamePrefix).
    KeptItems Next(const DrawList& list);
    // Keeps nothing until the next three steady frames: for a frame that drew
    // less than its list says (an image still on its way).
    void Forget();

    // The copy costs a screen of fill a frame, and each new picture its
    // start's fill once more. Fill is estimated from the items clamped to the
    // drawn extent (the area and its bleed): quads by their corners,
    // rectangles whole; a Clear costs about what the copy does, and texts
    // and lines are thin, so they count as nothing.
    static constexpr float kLeastKeptScreens = 1.5f;
    static constexpr float kLeastGrownScreens = 0.5f;  // more than the start kept

private:
    bool IsWorthKeeping(const DrawList& list, size_t count) const;

    DrawList last_;
    size_t lastShared_ = 0;
    KeptItems kept_;
    int nextVersion_ = 1;
};

}  // namespace hf
