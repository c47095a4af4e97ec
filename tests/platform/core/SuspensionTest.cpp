// What follows from the app going to the background and coming back, through the
// engine over the headless backend: fingers held are cancelled where they were, sound
// pauses, and the first frame back is nominal and presented; the same when the app
// went and came back between two frames, as a page hidden and shown again.
#include "../EngineFixture.h"
#include "platform/input/FingerSlots.h"

namespace hf::test {
namespace {

class SuspensionTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        WriteScene("Still", "object Camera pos=0,0,-10\n  camera ortho=5 main=1\n");
        Start("Still");
        Frames(2, 0.5f);
    }

    FingerSlots& Pointers() { return engine_->GetInput().Pointers(); }
    const Touch& FirstTouch() { return engine_->GetInput().GetTouch(0); }
};

TEST_F(SuspensionTest, AFingerHeldAsTheAppLeavesIsCancelledWhereItWasOnceItIsBack) {
    for (bool betweenTwoFrames : {false, true}) {
        SCOPED_TRACE(betweenTwoFrames ? "gone and back between two frames" : "frames while away");
        Pointers().Report(InputEvent::Kind::FingerDown, Pointer::Touch(7), {100, 200});
        Pointers().Report(InputEvent::Kind::FingerMove, Pointer::Touch(7), {110, 210});
        Frames(2);
        backend_.SetSuspended(true);
        if (!betweenTwoFrames) Frames(3);
        backend_.SetSuspended(false);
        Frames(1);
        ASSERT_EQ(engine_->GetInput().TouchCount(), 1);
        EXPECT_EQ(FirstTouch().phase, TouchPhase::Cancelled);
        EXPECT_FLOAT_EQ(FirstTouch().position.x, 110);
        // The touch's own lift, late, is no new touch.
        Pointers().Report(InputEvent::Kind::FingerUp, Pointer::Touch(7), {110, 210});
        Frames(1);
        EXPECT_EQ(engine_->GetInput().TouchCount(), 0);
    }
}

TEST_F(SuspensionTest, TheFirstFrameBackIsNominalAndPresentedAndSoundPlaysAgain) {
    for (bool betweenTwoFrames : {false, true}) {
        SCOPED_TRACE(betweenTwoFrames ? "gone and back between two frames" : "frames while away");
        const double time = engine_->Time();
        const long presented = backend_.FramesPresented();
        backend_.SetSuspended(true);
        if (!betweenTwoFrames) {
            Frames(2, 0.5f);
            EXPECT_TRUE(backend_.Recorder().Paused());
            EXPECT_EQ(engine_->Time(), time);
        }
        backend_.SetSuspended(false);
        Frames(1, 0.5f);
        EXPECT_FALSE(backend_.Recorder().Paused());
        EXPECT_FLOAT_EQ(engine_->DeltaTime(), kNominalFrameTime);
        EXPECT_DOUBLE_EQ(engine_->Time(), time + kNominalFrameTime);
        EXPECT_EQ(backend_.FramesPresented(), presented + 1) << "a still scene, drawn again";
        Frames(1, 0.5f);
        EXPECT_FLOAT_EQ(engine_->DeltaTime(), 0.5f);
        EXPECT_EQ(backend_.FramesPresented(), presented + 1);
    }
}

}  // namespace
}  // namespace hf::test
