// A steady drag allocates nothing a frame, headless and on the desktop.
#include <gtest/gtest.h>

#include <cstdlib>

#include "AllocationCounter.h"
#include "DraggingPlay.h"
#include "platform/headless/HeadlessBackend.h"
#ifdef HEXFILL_HAVE_SDL
#include <SDL.h>

#include "platform/sdl/SdlBackend.h"
#endif

namespace hf::test {
namespace {

constexpr int kCountedFrames = 300;

void PushToInput(Engine& engine, InputEvent::Kind kind, Vec2 at) {
    engine.GetInput().Push({kind, 0, at});
}

TEST(FrameAllocationTest, AHeadlessDragAllocatesNothingAFrame) {
    HeadlessBackend backend;
    DraggingPlay play(backend, "hexfill-alloc-headless", PushToInput);
    play.DragFrames(DraggingPlay::kZigzag);  // every frame's place seen once
    AllocationCounter counter;
    play.DragFrames(kCountedFrames);
    EXPECT_EQ(counter.Count(), 0);
    EXPECT_TRUE(play.Dragging());
}

#ifdef HEXFILL_HAVE_SDL
// The mouse, as the system reports it: window pixels from the top left.
void PushMouse(Engine& engine, InputEvent::Kind kind, Vec2 at) {
    SDL_Event e{};
    bool down = kind == InputEvent::Kind::FingerDown;
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEMOTION;
    int x = static_cast<int>(at.x), y = static_cast<int>(engine.ScreenHeight() - at.y);
    if (down) {
        e.button = {SDL_MOUSEBUTTONDOWN, 0, 0, 0, SDL_BUTTON_LEFT, SDL_PRESSED, 1, 0, x, y};
    } else {
        e.motion.type = SDL_MOUSEMOTION;
        e.motion.state = SDL_BUTTON_LMASK;
        e.motion.x = x, e.motion.y = y;
    }
    SDL_PushEvent(&e);
}

// The window's whole frame: SDL's events, the draw list drawn by the software
// renderer and presented. A text never drawn before is rendered once, so the
// frames counted lie within one second of the clock: they start as it
// changes, and run at a millisecond each.
TEST(FrameAllocationTest, ADesktopDragAllocatesNothingAFrame) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    AllocationCounter::CountSdl();
    std::unique_ptr<SdlBackend> backend = SdlBackend::Open();
    ASSERT_NE(backend, nullptr);
    DraggingPlay play(*backend, "hexfill-alloc-desktop", PushMouse);
    play.DragFrames(DraggingPlay::kZigzag * 2);
    const std::string clock = play.ClockText();
    while (play.ClockText() == clock) play.DragFrames(1);
    play.DragFrames(DraggingPlay::kZigzag, 0.001f);
    AllocationCounter counter;
    play.DragFrames(kCountedFrames, 0.001f);
    EXPECT_EQ(counter.Count(), 0);
    EXPECT_TRUE(play.Dragging());
}
#endif

}  // namespace
}  // namespace hf::test
