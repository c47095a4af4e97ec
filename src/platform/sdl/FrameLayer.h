// What lies under a frame's moving part, kept for SDL's software renderer.
// A frame's list mostly repeats the last one's up to the first item that
// moves (the dragged piece, the HUD over it): that leading part is drawn once
// into a screen-sized texture and copied under each later frame that begins
// with it, so that a drag redraws only what comes after. The texture has the
// output's pixel format and is opaque (a list begins with its Clear), so the
// copy is the very pixels drawing the part would give.
#pragma once

#include <SDL.h>

#include <cstddef>

#include "platform/render/DrawList.h"

namespace hf {

class FrameLayer {
public:
    FrameLayer(SDL_Renderer* renderer, Uint32 outputFormat);
    ~FrameLayer();
    FrameLayer(const FrameLayer&) = delete;
    FrameLayer& operator=(const FrameLayer&) = delete;

    // Covers the output with the leading items of `list` that the layer
    // holds, first drawing them into it with `draw(begin, end)` when more of
    // them have stayed the same since the last frame; returns how many it
    // covered (0: none, the output untouched).
    template <class Draw>
    size_t Cover(const DrawList& list, Draw draw) {
        size_t covered = Reusable(list), stable = StablePrefix(list);
        if (stable > covered && Target(list)) {
            draw(size_t{0}, stable);
            Keep(list, stable);
            covered = stable;
        }
        previous_.CopyFrom(list);
        if (covered > 0) CopyToOutput();
        return covered;
    }

    // Fewer stable leading items than this are drawn straight away.
    static constexpr size_t kMinItems = 2;

private:
    size_t Reusable(const DrawList& list) const;
    size_t StablePrefix(const DrawList& list) const;
    // Makes the layer the render target, at the list's size; false when it cannot be.
    bool Target(const DrawList& list);
    void Keep(const DrawList& list, size_t count);
    void CopyToOutput();

    SDL_Renderer* renderer_;
    Uint32 format_;
    SDL_Texture* layer_ = nullptr;
    DrawList held_;      // the items drawn in the layer
    DrawList previous_;  // the last frame's list
};

}  // namespace hf
