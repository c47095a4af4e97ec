// The desktop's frame loop: runs the engine in the window until the game
// quits or the window is closed, one frame per display refresh. The frame
// time is the wall time since the last frame, at most kMaxFrameTime. While the
// window is in the background the loop only waits for it to come back, and
// the first frame after counts as one nominal frame, so no time jumps.
// Screenshots (F12) go to the "screenshots" folder in the data folder.
#pragma once

namespace hf {

class Engine;
class SdlBackend;

inline constexpr float kMaxFrameTime = 0.1f;
inline constexpr float kNominalFrameTime = 1.0f / 60;

void RunDesktop(Engine& engine, SdlBackend& backend);

}  // namespace hf
