/*
 * Pushes raw finger events into an Input and checks what each sampled frame then reports. Events
 * wait in a queue until Sample takes them in, so the tests push first, sample next and read last,
 * and what they read stays put until the next Sample. A finger gets one phase per frame, so events
 * that would need two are carried over to a later frame. The later tests fill the queue past its
 * limit and read the log to see what was merged and what was lost.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Log.h"
#include "platform/input/Input.h"

namespace {

using hf::Input;
using hf::InputEvent;
using hf::TouchPhase;
using Kind = InputEvent::Kind;

// Each test gets an Input of its own. The helpers only queue events; a test sees their effect
// after it calls Sample, directly or through Phases.
class InputTest : public testing::Test {
protected:
    void Down(int finger, float x, float y) { input.Push({Kind::FingerDown, finger, {x, y}}); }
    void Move(int finger, float x, float y) { input.Push({Kind::FingerMove, finger, {x, y}}); }
    void Up(int finger, float x, float y) { input.Push({Kind::FingerUp, finger, {x, y}}); }
    void Cancel(int finger) { input.Push({Kind::FingerCancel, finger, {}}); }

    // Phase of touch 0 in each of the next `frames` frames; "-" for no touch.
    std::vector<std::string> Phases(int frames) {
        std::vector<std::string> out;
        for (int i = 0; i < frames; ++i) {
            // Sampling comes before reading, so the first entry is the frame that takes in
            // whatever was pushed before the call.
            input.Sample();
            // Index 0 is the touch that has been down longest, which need not be finger number 0.
            out.push_back(input.TouchCount() ? Name(input.GetTouch(0).phase) : "-");
        }
        return out;
    }
    static std::string Name(TouchPhase p) {
        switch (p) {
            case TouchPhase::Began:
                return "began";
            case TouchPhase::Moved:
                return "moved";
            case TouchPhase::Stationary:
                return "stationary";
            case TouchPhase::Ended:
                return "ended";
            case TouchPhase::Cancelled:
                return "cancelled";
        }
        return "?";
    }
    using Strings = std::vector<std::string>;

    Input input;
};

TEST_F(InputTest, PressHoldMoveAndLiftGoThroughEveryPhase) {
    Down(0, 10, 20);
    EXPECT_EQ(Phases(2), (Strings{"began", "stationary"}));
    Move(0, 30, 40);
    EXPECT_EQ(Phases(2), (Strings{"moved", "stationary"}));
    Up(0, 31, 41);
    EXPECT_EQ(Phases(1), (Strings{"ended"}));
    // The ended frame carries the position of the lift, 31, not the 30 of the last move.
    EXPECT_EQ(input.GetTouch(0).position.x, 31);
    EXPECT_EQ(Phases(1), (Strings{"-"}));
}

TEST_F(InputTest, PhasesHoldForTheWholeFrame) {
    Down(0, 10, 20);
    input.Sample();
    // Reading uses nothing up: began and the button press are still there on the third pass, since
    // only Sample moves the frame on.
    for (int pass = 0; pass < 3; ++pass) {
        EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
        EXPECT_TRUE(input.PrimaryButtonDown());
    }
}

TEST_F(InputTest, TapWithinOneFrameBeginsThenEnds) {
    Down(0, 10, 20);
    Up(0, 12, 22);
    EXPECT_EQ(Phases(1), (Strings{"began"}));
    // The lift at 12 is held over to the next frame, so the began frame still shows the press at
    // 10. Applied at once, it would hide the tap or misplace its start.
    EXPECT_EQ(input.GetTouch(0).position.x, 10);
    EXPECT_EQ(Phases(2), (Strings{"ended", "-"}));
    EXPECT_EQ(input.PointerPosition().x, 12);
}

TEST_F(InputTest, MovesInOneFrameCoalesceAtTheLastPosition) {
    Down(0, 0, 0);
    Move(0, 5, 5);  // in the frame it began: reported next frame
    input.Sample();
    EXPECT_EQ(input.GetTouch(0).position.x, 0);
    // These two join the held-over move to 5. All three come out as a single moved frame at the
    // last position, (7, 8).
    Move(0, 6, 6);
    Move(0, 7, 8);
    EXPECT_EQ(Phases(1), (Strings{"moved"}));
    EXPECT_EQ(input.GetTouch(0).position.y, 8);
}

TEST_F(InputTest, CancelIsReportedThenTheFingerIsGone) {
    Down(0, 1, 1);
    input.Sample();
    Cancel(0);
    EXPECT_EQ(Phases(2), (Strings{"cancelled", "-"}));
    EXPECT_FALSE(input.PrimaryButtonUp());
}

TEST_F(InputTest, PrimaryButtonFollowsTouchZero) {
    Down(0, 1, 1);
    input.Sample();
    EXPECT_TRUE(input.PrimaryButtonDown());
    EXPECT_FALSE(input.PrimaryButtonUp());
    input.Sample();
    EXPECT_FALSE(input.PrimaryButtonDown());
    Up(0, 1, 1);
    input.Sample();
    EXPECT_TRUE(input.PrimaryButtonUp());
    input.Sample();
    EXPECT_FALSE(input.PrimaryButtonUp());
}

TEST_F(InputTest, PointerFollowsTouchZeroAndKeepsItsLastValue) {
    Down(0, 100, 200);
    input.Sample();
    Down(1, 500, 600);
    // Finger 1 begins at 500 in the coming frame, so this move waits one more. That is why the
    // pointer later jumps to 550 and not to 500.
    Move(1, 550, 650);
    input.Sample();
    EXPECT_EQ(input.PointerPosition().x, 100);
    Up(0, 110, 210);
    input.Sample();
    // A lifted finger is still touch 0 in its ended frame, so the pointer takes the lift's
    // position before it passes to finger 1.
    EXPECT_EQ(input.PointerPosition().x, 110);
    input.Sample();  // finger 1 is touch 0 now
    EXPECT_EQ(input.GetTouch(0).finger, 1);
    EXPECT_EQ(input.PointerPosition().x, 550);
    Up(1, 560, 660);
    input.Sample();
    input.Sample();
    EXPECT_EQ(input.TouchCount(), 0);
    // With no touch left the pointer keeps the last lift's position instead of returning to zero.
    EXPECT_EQ(input.PointerPosition().x, 560);
}

TEST_F(InputTest, FingersKeepTheOrderTheyWentDown) {
    // The higher finger number goes down first, so sorting by number would fail here.
    Down(7, 1, 1);
    Down(3, 2, 2);
    input.Sample();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).finger, 7);
    EXPECT_EQ(input.GetTouch(1).finger, 3);
    Up(7, 1, 1);
    input.Sample();
    EXPECT_EQ(input.TouchCount(), 2);  // the lifted finger counts in its ended frame
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    input.Sample();
    EXPECT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).finger, 3);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
}

TEST_F(InputTest, WithMultiTouchOffASecondFingerIsNeverReported) {
    input.SetMultiTouchEnabled(false);
    Down(0, 1, 1);
    input.Sample();
    // Finger 0 is still held, so this press is dropped for good, and later events of finger 1
    // count as those of an unknown finger.
    Down(1, 9, 9);
    Move(1, 8, 8);
    EXPECT_EQ(Phases(1), (Strings{"stationary"}));
    EXPECT_EQ(input.TouchCount(), 1);
    Up(0, 1, 1);
    EXPECT_EQ(Phases(1), (Strings{"ended"}));
    // Finger 0 is gone by now, yet a move cannot start a touch: only a new press could bring
    // finger 1 in.
    Move(1, 7, 7);
    Up(1, 7, 7);  // the ignored finger stays ignored to its end
    EXPECT_EQ(Phases(2), (Strings{"-", "-"}));
    EXPECT_EQ(input.PointerPosition().x, 1);
}

// A press while the last finger is still being reported as lifted is kept for the next frame.
TEST_F(InputTest, WithMultiTouchOffAQuickSecondPressWaitsItsTurn) {
    input.SetMultiTouchEnabled(false);
    Down(0, 1, 1);
    input.Sample();
    Up(0, 1, 1);
    // Unlike a press made while finger 0 is held, this one comes after its lift in the queue. It
    // waits out the ended frame and begins in the next.
    Down(1, 5, 5);
    EXPECT_EQ(Phases(3), (Strings{"ended", "began", "stationary"}));
    EXPECT_EQ(input.GetTouch(0).finger, 1);
}

// Taps that arrived faster than frames (a backlog) would otherwise take two
// frames each and hold every later event back.
TEST_F(InputTest, TapsOfOneFingerWithinAFrameAreOneTapAndHoldNothingBack) {
    // At two frames a tap, these would keep the escape below waiting for some 2000 frames. Merged
    // into one tap, they let it through in the first.
    for (int i = 0; i < 1000; ++i) {
        Down(0, 1, 1);
        Up(0, 2, 2);
    }
    input.Push({Kind::EscapeDown, 0, {}});
    EXPECT_EQ(Phases(1), (Strings{"began"}));
    EXPECT_TRUE(input.EscapeDown());
    EXPECT_EQ(Phases(2), (Strings{"ended", "-"}));
    Down(0, 1, 1);
    Up(0, 1, 1);
    Down(0, 5, 5);  // pressed again and held
    // The earlier tap is folded into the press that follows it. The result is one touch that
    // begins and stays down, with no ended frame between.
    EXPECT_EQ(Phases(2), (Strings{"began", "stationary"}));
}

TEST_F(InputTest, EventsOfUnknownFingersAreIgnored) {
    Move(4, 1, 1);
    Up(5, 1, 1);
    Cancel(6);
    EXPECT_EQ(Phases(1), (Strings{"-"}));
    Down(0, 3, 3);
    Down(0, 9, 9);  // a repeated down changes nothing
    EXPECT_EQ(Phases(1), (Strings{"began"}));
    EXPECT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).position.x, 3);
    EXPECT_EQ(input.GetTouch(1).finger, -1);  // beyond the touches down: an idle touch
    EXPECT_EQ(input.GetTouch(-1).finger, -1);
}

TEST_F(InputTest, EscapeHoldsForOneFrame) {
    input.Push({Kind::EscapeDown, 0, {}});
    // A pushed escape is not visible until a Sample takes it in.
    EXPECT_FALSE(input.EscapeDown());
    input.Sample();
    EXPECT_TRUE(input.EscapeDown());
    EXPECT_TRUE(input.EscapeDown());
    input.Sample();
    EXPECT_FALSE(input.EscapeDown());
}

// Adds a log whose lines the test can read, made the current one so that warnings from the Input
// land in it.
class InputStormTest : public InputTest {
protected:
    void SetUp() override {
        log.SetEchoToStderr(false);
        log.AddListener([this](const std::string& line) { lines.push_back(line); });
        hf::Log::SetCurrent(&log);
    }
    // The log is a member and dies with the fixture, so the current pointer is cleared first and
    // is not left dangling.
    void TearDown() override { hf::Log::SetCurrent(nullptr); }

    hf::Log log;
    std::vector<std::string> lines;
};

TEST_F(InputStormTest, AFullQueueKeepsEachFingersOutcome) {
    Down(0, 0, 0);
    // Three times the queue's limit in moves, with an escape after every hundredth. Each push must
    // still report success, which works only if waiting moves of one finger are merged to make
    // room.
    for (int i = 1; i <= 3 * static_cast<int>(Input::kMaxQueuedEvents); ++i) {
        ASSERT_TRUE(input.Push({Kind::FingerMove, 0, {static_cast<float>(i), 0}}));
        if (i % 100 == 0) ASSERT_TRUE(input.Push({Kind::EscapeDown, 0, {}}));
    }
    EXPECT_TRUE(input.Push({Kind::FingerUp, 0, {7, 7}}));
    // The lift overtakes the merged moves: no moved frame comes between, and the touch ends at 7,
    // the lift's own position.
    EXPECT_EQ(Phases(2), (Strings{"began", "ended"}));
    EXPECT_EQ(input.GetTouch(0).position.x, 7);
    // The streamed message is evaluated only when the check fails, so lines[0] is not read while
    // the list is empty.
    EXPECT_TRUE(lines.empty()) << lines[0];
}

TEST_F(InputStormTest, WhatCannotBeCompactedIsDroppedAndSaidOncePerFrame) {
    const int storm = static_cast<int>(Input::kMaxQueuedEvents) + 300;
    // Every press is of a different finger, so no two can be merged. The first 4096 fill the
    // queue, the other 300 are dropped, and the escape after them makes 301.
    for (int i = 0; i < storm; ++i) input.Push({Kind::FingerDown, 1000 + i, {}});
    input.Push({Kind::EscapeDown, 0, {}});
    input.Sample();
    input.Sample();
    // Keeps only the lines about the queue, so other warnings the storm may cause do not disturb
    // the exact comparison.
    std::erase_if(lines, [](const std::string& l) { return l.find("queue") == std::string::npos; });
    EXPECT_EQ(lines, (std::vector<std::string>{"[input] input queue full (4096 events): dropped "
                                               "301 events (300 presses, 1 escapes)"}));
}

TEST_F(InputTest, MoreFingersThanTrackedAreIgnored) {
    // The loop includes the limit itself, so one finger more than can be tracked goes down.
    for (int f = 0; f <= Input::kMaxTouches; ++f) Down(f, 0, 0);
    input.Sample();
    EXPECT_EQ(input.TouchCount(), Input::kMaxTouches);
}

}  // namespace
