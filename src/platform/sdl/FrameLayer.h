// The picture of a frame's kept start (StillPart.h) on SDL's software
// renderer: a screen-sized texture the kept items are drawn into once and
// copied under each later frame, so that a drag redraws only what comes after.
// The texture has the output's pixel format, is opaque (a list begins with
// its Clear) and is copied without blending, so the copy is the very pixels
// drawing the items would give.
#pragma once

#include <SDL.h>

#include <cstddef>

#include "platform/render/DrawList.h"
#include "platform/render/StillPart.h"

namespace hf {

class FrameLayer {
public:
    FrameLayer(SDL_Renderer* renderer, Uint32 outputFormat);
    ~FrameLayer();
    FrameLayer(const FrameLayer&) = delete;
    FrameLayer& operator=(const FrameLayer&) = delete;

    // Covers the output with the picture of the `kept` items of `list`, first
    // drawing them into it with `draw(begin, end)` when it holds another
    // version; false when nothing is kept or there is no texture for it (the
    // output untouched).
    template <class Draw>
    bool Cover(const DrawList& list, KeptItems kept, Draw draw) {
        if (kept.version == 0) return false;
        if (kept.version != version_) {
            if (!Target(list)) return false;
            draw(size_t{0}, kept.count);
            Hold(kept.version);
        }
        CopyToOutput();
        return true;
    }

private:
    // Makes the layer the render target, at the list's size; false when it cannot be.
    bool Target(const DrawList& list);
    void Hold(int version);
    void CopyToOutput();

    SDL_Renderer* renderer_;
    Uint32 format_;
    SDL_Texture* layer_ = nullptr;
    int version_ = 0;  // of the items drawn in the layer; 0 when it holds none
};

}  // namespace hf
