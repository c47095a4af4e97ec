// Hints: when the button may be pressed, which piece it shows, the blink, the
// halo behind the hinted piece in the tray, and how a hint ends.
#include "PlayFixture.h"

namespace game::test {
namespace {

using Kind = hf::InputEvent::Kind;

const std::string kLight = "SpriteCubes/Hex/cube_light";
const std::string kBack = "SpriteCubes/Hex/cube_back";
const std::string kButton = "UiPanel/MenuPanel/Canvas/PbHint";

class PlayHints : public PlayFixture {
protected:
    void PressHint() {
        const hf::Vec3 p = At(kButton).WorldPosition();
        Push(Kind::FingerDown, p.x, p.y);
        Run(1);
        Push(Kind::FingerUp, p.x, p.y);
        Run(1);
    }
    // The look of piece k's solution cells and tray outline, if they all agree.
    std::string HintLook(int k) {
        std::string look;
        auto agree = [&](const hf::Object& o) {
            const std::string& s = o.GetSprite()->spritePath;
            if (look.empty()) look = s;
            if (s != look) look = "mixed";
        };
        const Board solution = Solution();
        for (Cell c : solution.SolutionOf(k)) agree(*BoardCellAt(c.row, c.col));
        for (int i = 0; i < Outline(k).ChildCount(); ++i) agree(*Outline(k).Child(i));
        return look;
    }
    std::string HintsLeft() { return At(kButton + "/Text").GetText()->text; }
    // Which piece the running hint shows: the one whose solution place is lit, or -1.
    int HintedPiece() {
        for (int k = 0; k < PieceCount(); ++k)
            if (HintLook(k) == kLight) return k;
        return -1;
    }
    // Presses the hint button and lets the hint's short first phase pass.
    int HintedAfterPress() {
        PressHint();
        Run(20);
        return HintedPiece();
    }
    // Ends a running hint by touching a piece in the tray, then waits out the button's lock.
    void EndHintAndLock(int trayPiece) {
        Touch(Kind::FingerDown, Anchor(trayPiece));
        Run(1);
        Touch(Kind::FingerUp, Anchor(trayPiece));
        Run(240);
    }
    // Where the halo's cells show.
    std::vector<hf::Vec3> Halo() {
        std::vector<hf::Vec3> shown;
        const hf::Object& halo = At("HintHalo");
        for (int i = 0; i < halo.ChildCount(); ++i)
            if (halo.Child(i)->ActiveSelf()) shown.push_back(halo.Child(i)->WorldPosition());
        return shown;
    }
    // The fixture board with three hints, as the first levels grant.
    void StartThreeHintBoard() {
        FixturePlayScript::Definition = kFixtureBoard;
        StartLevel(0, 0, {1080, 2340}, 2, "FixturePlayScript");
        Run(kRiseFrames);
    }
};

// A hint that starts chimes and taps; a press the rules refuse makes no sound.
TEST_F(PlayHints, OnlyAHintShownIsHeard) {
    StartFixtureRested();
    PressHint();
    EXPECT_EQ(Heard(), std::vector<std::string>{}) << "before 3 s of play";
    Run(90);
    PressHint();
    PressHint();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"hint", hf::kButtonSound}))
        << "the second press came while the hint ran";
}

// The button's lock runs 3.75 s from a hint's press, past the hint's end if
// a touch ends it early.
TEST_F(PlayHints, TheButtonWaitsForThreeSecondsOfPlayAndForTheRunningHint) {
    StartFixtureRested();
    EXPECT_EQ(HintsLeft(), "2");
    PressHint();
    EXPECT_EQ(HintsLeft(), "2") << "before 3 s of play";
    Run(90);
    PressHint();
    EXPECT_EQ(HintsLeft(), "1");
    PressHint();
    EXPECT_EQ(HintsLeft(), "1") << "while a hint runs";
    Touch(Kind::FingerDown, Anchor(4));
    Run(1);
    Touch(Kind::FingerUp, Anchor(4));
    Run(1 + kReleaseFrames);
    EXPECT_EQ(HintLook(0), kBack) << "the hint is over";
    PressHint();
    EXPECT_EQ(HintsLeft(), "1") << "within 3.75 s of the last press";
    Run(220);
    PressHint();
    EXPECT_EQ(HintsLeft(), "0");
}

// The first piece not on the board, wherever the others lie; none once the level is complete.
TEST_F(PlayHints, ChoosesTheLowestPieceNotOnTheBoard) {
    StartThreeHintBoard();
    Run(120);
    DragToCell(0, 5, 3);
    EXPECT_EQ(HintedAfterPress(), 1);
    EndHintAndLock(3);
    DragAnchorTo(0, {0, -4, 0});
    EXPECT_EQ(HintedAfterPress(), 0);
    EndHintAndLock(3);
    DragToCell(0, 7, 3);
    DragToCell(2, 5, 13);
    EXPECT_EQ(HintedAfterPress(), 1) << "piece 0 covers piece 1's place, yet counts as placed";
    EXPECT_EQ(HintsLeft(), "0");
}

TEST_F(PlayHints, NoHintOnceTheLevelIsComplete) {
    StartThreeHintBoard();
    Run(120);
    PlaceAllBut(PieceCount(), 4);
    DragToSolution(4);
    Run(1);
    PressHint();
    Run(20);
    EXPECT_EQ(HintsLeft(), "3");
    EXPECT_EQ(HintedPiece(), -1);
}

// Steps of 1/16 s are exact: lit while the hint time modulo 0.3 is in (0, 0.15].
TEST_F(PlayHints, BlinkPhases) {
    dt_ = 0.0625f;
    StartThreeHintBoard();
    Run(60);
    DragToCell(0, 5, 3);
    DragToCell(1, 7, 3);
    DragToCell(2, 5, 13);
    PressHint();
    std::string looks;
    for (int i = 0; i < 12; ++i) {
        looks += HintLook(3) == kLight ? 'L' : HintLook(3) == kBack ? 'b' : '-';
        Run(1);
    }
    // 9.9375 to 9.25 s left: the first short phase shows nothing (the outline keeps
    // its own look until then), the first flash comes 0.25 s in.
    EXPECT_EQ(looks, "-bbLLLbbLLLb");
    EXPECT_EQ(HintLook(4), "mixed") << "only the hinted piece changes";
    Run(160);
    EXPECT_EQ(HintLook(3), kBack);
    PressHint();
    EXPECT_EQ(HintLook(3), kLight) << "a later hint lights at once";
}

// Behind each cell of the hinted piece in the tray, in front of its outline,
// shown while the board is lit and gone between flashes and when the hint ends.
TEST_F(PlayHints, AHaloRimsTheHintedPieceWhileTheHintRuns) {
    StartFixtureRested();
    Run(120);
    EXPECT_TRUE(Halo().empty());
    PressHint();
    EXPECT_TRUE(Halo().empty()) << "the first hint's short first phase shows nothing";
    Run(20);
    ASSERT_EQ(HintLook(0), kLight);
    const hf::Object& outline = Outline(0);
    const std::vector<hf::Vec3> halo = Halo();
    ASSERT_EQ(static_cast<int>(halo.size()), outline.ChildCount());
    for (int i = 0; i < outline.ChildCount(); ++i) {
        const hf::Vec3 cell = outline.Child(i)->WorldPosition();
        EXPECT_TRUE(Near(halo[static_cast<size_t>(i)], {cell.x, cell.y, halo[0].z})) << i;
    }
    EXPECT_LT(halo[0].z, 0) << "over the outline";
    EXPECT_GT(halo[0].z, Anchor(0).z) << "under the piece";
    Run(5);
    ASSERT_EQ(HintLook(0), kBack);
    EXPECT_TRUE(Halo().empty()) << "off between flashes";
    Run(600);
    EXPECT_TRUE(Halo().empty());
}

TEST_F(PlayHints, TouchingAPieceEndsTheHintOnTheNextFrame) {
    StartFixtureRested();
    Run(120);
    PressHint();
    Run(20);
    ASSERT_EQ(HintLook(0), kLight);
    Touch(Kind::FingerDown, Anchor(4));
    Run(2);
    EXPECT_EQ(HintLook(0), kBack);
    EXPECT_TRUE(Halo().empty());
    Touch(Kind::FingerUp, Anchor(4));
    Run(1);
}

TEST_F(PlayHints, TheLastHintHidesTheButton) {
    StartRested(1, 5);
    EXPECT_EQ(At(kButton + "/Text").GetText()->text, "1");
    Run(100);
    PressHint();
    EXPECT_EQ(At(kButton + "/Text").GetText()->text, "0");
    EXPECT_FALSE(At(kButton).ActiveSelf());
}

}  // namespace
}  // namespace game::test
