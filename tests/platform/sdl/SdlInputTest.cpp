/*
 * Checks how SDL mouse, touch and key events become the engine's touches and escape key. Hand-made
 * events go through one mapper into one Input, and the assertions read what the Input reports
 * after Sample(). The window has two pixels per point, so a mix-up of points and pixels, or of y
 * down and y up, changes the expected numbers. Mapper and input live as long as a test, so held
 * fingers carry over from one step to the next.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/input/FingerSlots.h"
#include "platform/sdl/SdlInput.h"

namespace hf {
namespace {

// A window of 100 x 200 points drawn at twice the density.
const WindowMetrics kHighDensity{100, 200, 200, 400};

// Motion and button events keep their coordinates in different members of the SDL_Event union, so
// the type decides which one is filled. `button` is unused for motion.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x, e.motion.y = y;
    } else {
        e.button.x = x, e.button.y = y, e.button.button = button;
    }
    return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x, e.tfinger.y = y;
    return e;
}

SDL_Event Key(SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

class SdlInputTest : public testing::Test {
protected:
    void Send(const SDL_Event& e) { mapper.Handle(e, kHighDensity, input); }

    SdlInput mapper;
    Input input;
};

TEST_F(SdlInputTest, TheLeftButtonDrivesFingerZeroInPixelsFromTheBottom) {
    Send(Mouse(SDL_MOUSEMOTION, 5, 5));  // no button held: no finger
    input.Sample();
    EXPECT_EQ(input.TouchCount(), 0);
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    input.Sample();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    // A mouse point counts by its centre: (10 + 0.5) * 2 = 21 across, and 400 - (20 + 0.5) * 2 =
    // 359 up from the bottom.
    EXPECT_FLOAT_EQ(input.GetTouch(0).position.x, 21);
    EXPECT_FLOAT_EQ(input.GetTouch(0).position.y, 359);
    Send(Mouse(SDL_MOUSEMOTION, 50, 100));
    input.Sample();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(input.GetTouch(0).position.y, 199);
    Send(Mouse(SDL_MOUSEBUTTONUP, 50, 100));
    input.Sample();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(SdlInputTest, OtherButtonsAndMouseEventsMadeFromTouchesAreIgnored) {
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT));
    SDL_Event fromTouch = Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    fromTouch.button.which = SDL_TOUCH_MOUSEID;
    Send(fromTouch);
    input.Sample();
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(SdlInputTest, EachRealTouchDrivesAFingerOfItsOwn) {
    Send(Finger(SDL_FINGERDOWN, 7001, 0.25f, 0.75f));
    // Sampling here gets finger 7001 past Began, so that its motion below reads as Moved in the
    // same sample where 9002 begins.
    input.Sample();
    Send(Finger(SDL_FINGERDOWN, 9002, 0.5f, 0.5f));
    Send(Finger(SDL_FINGERMOTION, 7001, 0.5f, 0.25f));
    input.Sample();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    // Touch coordinates are fractions of the window, y down: 0.5 * 200 = 100 and (1 - 0.25) * 400
    // = 300, without the half-point shift of the mouse.
    EXPECT_FLOAT_EQ(input.GetTouch(0).position.x, 100);
    EXPECT_FLOAT_EQ(input.GetTouch(0).position.y, 300);
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Began);
    EXPECT_NE(input.GetTouch(0).finger, input.GetTouch(1).finger);
    EXPECT_NE(input.GetTouch(1).finger, FingerSlots::kMouseFinger);
    Send(Finger(SDL_FINGERUP, 7001, 0.5f, 0.25f));
    Send(Finger(SDL_FINGERMOTION, 1234, 0.5f, 0.25f));  // a finger never seen going down
    input.Sample();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Stationary);
}

TEST_F(SdlInputTest, EscapeAndTheBackKeyAreTheEscapeKey) {
    const std::pair<SDL_Event, bool> cases[] = {{Key(SDLK_ESCAPE), true},
                                                {Key(SDLK_AC_BACK), true},
                                                {Key(SDLK_ESCAPE, true), false},
                                                {Key(SDLK_SPACE), false}};
    for (const auto& [event, escape] : cases) {
        Send(event);
        // One sample per event: the false cases come after true ones, so they also show that an
        // escape does not outlast its sample.
        input.Sample();
        EXPECT_EQ(input.EscapeDown(), escape) << event.key.keysym.sym;
    }
}

TEST_F(SdlInputTest, CancellingReleasesEveryHeldFinger) {
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    Send(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
    input.Sample();
    input.Pointers().CancelAll();  // as the engine does when the window leaves
    input.Sample();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Cancelled);
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Cancelled);
    Send(Mouse(SDL_MOUSEBUTTONUP, 10, 20));  // the lift that follows is no new touch
    input.Sample();
    input.Sample();
    EXPECT_EQ(input.TouchCount(), 0);
}

}  // namespace
}  // namespace hf
