// Frame times for a backend's loop, from any steady clock in seconds (the
// desktop's steady clock, the browser's animation-frame timestamps): the
// seconds since the previous frame, at most kMaxFrameTime, and
// kNominalFrameTime for the first frame and the first after a restart (a
// loop that held its frames still), so that no clock jumps. The first frame
// back from the background the engine makes nominal itself (Suspension.h).
#pragma once

#include <algorithm>

#include "platform/Backend.h"

namespace hf {

class FrameClock {
public:
    void Restart() { restarted_ = true; }
    // The frame time of a frame that starts at `now`.
    float Next(double now) {
        float dt = static_cast<float>(now - last_);
        last_ = now;
        if (restarted_) dt = kNominalFrameTime;
        restarted_ = false;
        return std::clamp(dt, 0.0f, kMaxFrameTime);
    }
    // When the last frame started; a frame run late in the place of a skipped
    // one moves it on by the time it stands for.
    double Last() const { return last_; }
    void MoveLastOn(double seconds) { last_ += seconds; }

private:
    double last_ = 0;
    bool restarted_ = true;
};

}  // namespace hf
