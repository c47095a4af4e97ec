// Dragging through real touch phases, three GUI passes a frame, on the fixture board.
#include <functional>

#include "PlayFixture.h"

namespace game::test {
namespace {

using Kind = hf::InputEvent::Kind;

class PlayDragging : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        StartFixtureRested(3);
        for (int k = 0; k < PlayScript::kSlots; ++k) tray_[k] = Group(k).WorldPosition();
    }
    void ExpectInTray(int k) {
        EXPECT_TRUE(Near(Group(k).WorldPosition(), tray_[k])) << k;
        EXPECT_TRUE(Near(Group(k).LocalScale(), {0.6f, 0.6f, 0.6f})) << k;
        EXPECT_EQ(Marks(k), 0);
    }
    void ExpectPlacedAt(int k, int row, int col) {
        EXPECT_NEAR(Anchor(k).x, CellCentre(row, col).x, 1e-5f) << k;
        EXPECT_NEAR(Anchor(k).y, CellCentre(row, col).y, 1e-5f) << k;
        EXPECT_TRUE(Near(Group(k).LocalScale(), {1, 1, 1})) << k;
        EXPECT_EQ(ShownPieceAt(row, col), k);
        EXPECT_EQ(Marks(k), Group(k).ChildCount());
    }
    void Tap(hf::Vec3 at, int held = 2) {
        Touch(Kind::FingerDown, at);
        Run(held);
        Touch(Kind::FingerUp, at);
        Run(1 + kReleaseFrames);
    }
    hf::Vec3 tray_[PlayScript::kSlots];  // where each piece rests in the tray
};

// Each pass of a frame sees the same began phase; the pick cool-down lets one act.
TEST_F(PlayDragging, ADraggedPieceRidesAboveTheFingerAtBoardSize) {
    Touch(Kind::FingerDown, Anchor(0));
    Run(1);
    EXPECT_EQ(LogCount("Physics cube_0"), 1);
    EXPECT_EQ(Heard(), std::vector<std::string>{"lift"});
    EXPECT_TRUE(Near(Group(0).LocalScale(), {0.6f, 0.6f, 0.6f})) << "no change before a move";
    const hf::Vec3 finger{1.5f, 4.0f, 0};
    Touch(Kind::FingerMove, finger);
    Run(1);
    EXPECT_TRUE(Near(Group(0).LocalScale(), {0.6f, 0.6f, 0.6f}))
        << "a move within the pick cool-down";
    Touch(Kind::FingerMove, finger);
    Run(1);
    EXPECT_TRUE(Near(Group(0).WorldPosition(), {1.5f, 6.0f, -1}, 1e-3f));
    EXPECT_TRUE(Near(Group(0).LocalScale(), {1, 1, 1}));
    Run(3);
    EXPECT_TRUE(Near(Group(0).WorldPosition(), {1.5f, 6.0f, -1}, 1e-3f)) << "a still finger";
    Touch(Kind::FingerUp, finger);
    Run(1);
    ExpectInTray(0);
    Touch(Kind::FingerMove, finger);
    Run(1);
    ExpectInTray(0);
}

TEST_F(PlayDragging, TapsLeavePiecesWhereTheyAre) {
    Tap(Anchor(3));
    ExpectInTray(3);
    DragToCell(3, 6, 12);
    ExpectPlacedAt(3, 6, 12);
    Tap(Anchor(3));
    ExpectPlacedAt(3, 6, 12);
}

TEST_F(PlayDragging, BelowTheTrayLineAPlacedPieceGoesHome) {
    DragToCell(0, 5, 3);
    ExpectPlacedAt(0, 5, 3);
    DragAnchorTo(0, {-2, -3, 0});
    ExpectInTray(0);
    DragToCell(0, 9, 9);
    ExpectInTray(0);
}

TEST_F(PlayDragging, AFailedDropReturnsToTheBoardOrTheTray) {
    DragToCell(0, 5, 3);
    DragToCell(1, 7, 3);
    DragToCell(0, 7, 3);
    ExpectPlacedAt(0, 5, 3);
    ExpectPlacedAt(1, 7, 3);
    DragToCell(2, 7, 5);
    ExpectInTray(2);
    DragToCell(2, 9, 9);
    ExpectInTray(2);
    DragToCell(0, 7, 5);
    ExpectPlacedAt(0, 5, 3);
}

TEST_F(PlayDragging, EqualPiecesSwapPlaces) {
    DragToCell(0, 7, 3);
    DragToCell(1, 5, 3);
    ExpectPlacedAt(0, 7, 3);
    ExpectPlacedAt(1, 5, 3);
}

// A touch that begins during the release cool-down is ignored, and so are its moves.
TEST_F(PlayDragging, ReleaseCoolDownSwallowsTheNextTouch) {
    const hf::Vec3 finger = PickAndHoldAt(2, CellCentre(5, 13));
    Touch(Kind::FingerUp, finger);
    Run(1);
    ExpectPlacedAt(2, 5, 13);
    const hf::Vec3 trayAnchor = Anchor(4);
    Touch(Kind::FingerDown, trayAnchor);
    Run(1);
    Run(kReleaseFrames);
    Touch(Kind::FingerMove, {0, 3, 0});
    Run(2);
    EXPECT_TRUE(Near(Anchor(4), trayAnchor));
    Touch(Kind::FingerUp, {0, 3, 0});
    Run(1);
    ExpectInTray(4);
}

// A finger down and up within one frame ends in the next, inside the pick cool-down.
TEST_F(PlayDragging, AQuickTapIsNeverLost) {
    DragToCell(3, 6, 12);
    Touch(Kind::FingerDown, Anchor(3));
    Touch(Kind::FingerUp, Anchor(3));
    Run(1);
    // Read because nothing shows it: the release comes inside the pick's cool-down.
    ASSERT_GT(Play().drag.touchLock, 0);
    Run(1);
    ExpectPlacedAt(3, 6, 12);
    Touch(Kind::FingerDown, Anchor(4));
    Touch(Kind::FingerUp, Anchor(4));
    Run(2);
    ExpectInTray(4);
}

TEST_F(PlayDragging, ASecondFingerHasNoEffect) {
    Touch(Kind::FingerDown, Anchor(0));
    Run(1);
    Touch(Kind::FingerDown, Anchor(1), 1);
    Run(1);
    Touch(Kind::FingerMove, {0, 4, 0});
    Touch(Kind::FingerMove, {3, 3, 0}, 1);
    Run(1);
    Touch(Kind::FingerMove, {3, 3, 0}, 1);
    Run(1);
    ExpectInTray(1);
    EXPECT_TRUE(Near(Group(0).WorldPosition(), {0, 6, -1}, 1e-3f));
    Touch(Kind::FingerUp, {3, 3, 0}, 1);
    Touch(Kind::FingerUp, {0, 4, 0});
    Run(1 + kReleaseFrames);
    ExpectInTray(0);
}

// The frame after the drop that fills the board registers the completion.
TEST_F(PlayDragging, OnlyTheDropThatFillsTheBoardCompletesIt) {
    for (int k : {0, 1, 2, 3}) {
        DragToSolution(k);
        EXPECT_EQ(LogCount("Final 10000  0 7"), 0) << k;
    }
    DragToSolution(4);
    EXPECT_EQ(LogCount("Final 10000  0 7"), 1);
}

TEST_F(PlayDragging, TouchesOffThePiecesSelectNothing) {
    Tap(CellCentre(5, 3));
    Tap({0, 11, 0});
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(LogCount("Physics cube_0"), 0);
}

// Three GUI passes a frame, and each act heard once: a lift for every pick, then
// a snap with a buzz for a drop the board takes, a return for any other.
TEST_F(PlayDragging, EveryPickAndDropIsHeardOnce) {
    using Sounds = std::vector<std::string>;
    struct Step {
        const char* what;
        std::function<void()> act;
        Sounds heard;
        int buzzes;
    };
    const Step steps[] = {
        {"tap in the tray", [&] { Tap(Anchor(3)); }, {"lift", "return"}, 0},
        {"onto the board", [&] { DragToCell(3, 6, 12); }, {"lift", "snap"}, 1},
        {"tap on the board", [&] { Tap(Anchor(3)); }, {"lift", "snap"}, 1},
        {"onto a covered cell", [&] { DragToCell(2, 6, 12); }, {"lift", "return"}, 0},
        {"off the board", [&] { DragToCell(2, 9, 9); }, {"lift", "return"}, 0},
        {"down to the tray",
         [&] {
             DragAnchorTo(3, {-2, -3, 0});
         },
         {"lift", "return"},
         0},
        {"on no piece", [&] { Tap(CellCentre(5, 3)); }, {}, 0},
    };
    for (const Step& step : steps) {
        const size_t heardBefore = Heard().size();
        const size_t buzzesBefore = backend_.Recorder().Vibrations().size();
        step.act();
        EXPECT_EQ(Sounds(Heard().begin() + heardBefore, Heard().end()), step.heard) << step.what;
        EXPECT_EQ(backend_.Recorder().Vibrations().size() - buzzesBefore, size_t(step.buzzes))
            << step.what;
    }
    EXPECT_EQ(backend_.Recorder().Vibrations(), (std::vector<int>{12, 12}));
}

TEST_F(PlayDragging, PieceIndexFromTheGroupName) {
    struct Case {
        const char* name;
        int index;
    };
    for (Case c : {Case{"Mast", -1},
                   {"", -1},
                   {"MastCube0", 0},
                   {"MastCube7", 7},
                   {"MastCube12", 12},
                   {"MastCube19", 19},
                   {"FrameExt3", 3},
                   {"FrameGroup", 64}})
        EXPECT_EQ(PlayScript::PieceIndexOf(c.name), c.index) << c.name;
}

}  // namespace
}  // namespace game::test
