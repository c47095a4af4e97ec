// The headless backend: a full null object of the platform interface. It
// draws nothing; its screen size is set by whoever drives it, and input is
// pushed straight into the engine's Input by the runner or a test.
#pragma once

#include "platform/Backend.h"

namespace hf {

class HeadlessBackend : public PlatformBackend {
public:
    explicit HeadlessBackend(ScreenSize size = {1080, 2340}) : size_(size) {}

    const char* Name() const override { return "headless"; }
    void PollEvents(Input&) override {}
    ScreenSize GetScreenSize() const override { return size_; }
    void Present(const DrawList&) override { ++framesPresented_; }
    bool Suspended() const override { return suspended_; }

    void SetScreenSize(ScreenSize size) { size_ = size; }
    void SetSuspended(bool suspended) { suspended_ = suspended; }
    long FramesPresented() const { return framesPresented_; }

private:
    ScreenSize size_;
    bool suspended_ = false;
    long framesPresented_ = 0;
};

}  // namespace hf
