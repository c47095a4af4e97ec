// Frame times from the browser's animation-frame timestamps: the seconds since
// the previous frame, at most kMaxFrameTime, and kNominalFrameTime for the first
// frame and the first after a restart (the page coming back), so that no
// clock jumps.
#pragma once

#include <algorithm>

#include "platform/Backend.h"

namespace hf {

class FrameClock {
public:
    void Restart() { restarted_ = true; }
    float Next(double nowMs) {
        float dt = static_cast<float>((nowMs - lastMs_) / 1000);
        lastMs_ = nowMs;
        if (restarted_) dt = kNominalFrameTime;
        restarted_ = false;
        return std::clamp(dt, 0.0f, kMaxFrameTime);
    }

private:
    double lastMs_ = 0;
    bool restarted_ = true;
};

}  // namespace hf
