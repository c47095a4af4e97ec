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
        PlayScript& play = Play();
        std::string look;
        auto agree = [&](const hf::Object& o) {
            const std::string& s = o.GetSprite()->spritePath;
            if (look.empty()) look = s;
            if (s != look) look = "mixed";
        };
        for (int r = 0; r < play.LocFrameMaxY; ++r)
            for (int c = 0; c < play.LocFrameMaxX; ++c)
                if (play.MastCubeId[r][c] == k) agree(*play.FrameObjects[r][c]);
        for (int i = 0; i < play.ExtFrameGroupObj[k]->ChildCount(); ++i)
            agree(*play.ExtFrameGroupObj[k]->Child(i));
        return look;
    }
    void AllowHint() {
        Play().HintTime = 0;
        Play().KeyBusyTime = 0;
    }
    // Where the halo's cells show.
    std::vector<hf::Vec3> Halo() {
        std::vector<hf::Vec3> shown;
        const hf::Object& halo = At("HintHalo");
        for (int i = 0; i < halo.ChildCount(); ++i)
            if (halo.Child(i)->ActiveSelf()) shown.push_back(halo.Child(i)->WorldPosition());
        return shown;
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

TEST_F(PlayHints, TheButtonWaitsForThreeSecondsOfPlayAndForTheRunningHint) {
    PlayScript& play = StartFixtureRested();
    EXPECT_EQ(At(kButton + "/Text").GetText()->text, "2");
    PressHint();
    EXPECT_EQ(play.HintCount, 2) << "before 3 s of play";
    Run(90);
    PressHint();
    EXPECT_EQ(play.HintCount, 1);
    EXPECT_FLOAT_EQ(play.KeyBusyTime, 3.75f - 1.0f / 60);
    EXPECT_GT(play.HintTime, 9.9f);
    EXPECT_EQ(play.HintShowCubeIdx, 0);
    EXPECT_EQ(At(kButton + "/Text").GetText()->text, "1");
    PressHint();
    EXPECT_EQ(play.HintCount, 1) << "while a hint runs";
    play.HintTime = 0.001f;
    PressHint();
    EXPECT_LE(play.HintTime, 0);
    EXPECT_EQ(play.HintCount, 1) << "the busy time has not run out";
    play.KeyBusyTime = 0;
    play.HintTime = 1;
    PressHint();
    EXPECT_EQ(play.HintCount, 1) << "while a hint runs, busy or not";
    play.HintTime = 0.001f;
    PressHint();
    EXPECT_EQ(play.HintCount, 0);
}

// The first piece not on the board, wherever the others lie.
TEST_F(PlayHints, ChoosesTheLowestPieceNotOnTheBoard) {
    PlayScript& play = StartFixtureRested();
    Run(120);
    play.HintCount = 9;
    DragToCell(0, 5, 3);
    AllowHint();
    play.OnButtonHint();
    EXPECT_EQ(play.HintShowCubeIdx, 1);
    DragAnchorTo(0, {0, -4, 0});
    AllowHint();
    play.OnButtonHint();
    EXPECT_EQ(play.HintShowCubeIdx, 0);
    DragToCell(0, 7, 3);
    DragToCell(2, 5, 13);
    AllowHint();
    play.OnButtonHint();
    EXPECT_EQ(play.HintShowCubeIdx, 1) << "piece 0 covers piece 1's place, yet counts as placed";
    for (bool& fixed : play.MastCubeFixedFlag) fixed = true;
    AllowHint();
    play.OnButtonHint();
    EXPECT_EQ(play.HintCount, 6) << "nothing to show, nothing spent";
    play.GameOverType = PlayScript::kGameOverDone;
    for (bool& fixed : play.MastCubeFixedFlag) fixed = false;
    AllowHint();
    play.OnButtonHint();
    EXPECT_EQ(play.HintCount, 6) << "after completion";
}

// Steps of 1/16 s are exact: lit while the hint time modulo 0.3 is in (0, 0.15].
TEST_F(PlayHints, BlinkPhases) {
    PlayScript& play = StartFixtureBoard();
    play.HintShowCubeIdx = 3;
    play.HintTime = 10;
    std::string looks;
    for (int i = 0; i < 12; ++i) {
        play.UpdateHintProc(0.0625f);
        looks += HintLook(3) == kLight ? 'L' : HintLook(3) == kBack ? 'b' : '-';
    }
    // 9.9375 to 9.25 s left: the first short phase shows nothing (the outline keeps
    // its own look until then), the first flash comes 0.25 s in.
    EXPECT_EQ(looks, "-bbLLLbbLLLb");
    EXPECT_EQ(HintLook(4), "mixed") << "only the hinted piece changes";
    for (int i = 12; i < 160; ++i) play.UpdateHintProc(0.0625f);
    EXPECT_LE(play.HintTime, 0);
    EXPECT_EQ(HintLook(3), kBack);
    EXPECT_TRUE(play.HintShowFlag);
    play.HintTime = 10;
    play.UpdateHintProc(0.0625f);
    EXPECT_EQ(HintLook(3), kLight) << "a later hint lights at once";
}

// Behind each cell of the hinted piece in the tray, in front of its outline,
// shown while the board is lit and gone between flashes and when the hint ends.
TEST_F(PlayHints, AHaloRimsTheHintedPieceWhileTheHintRuns) {
    PlayScript& play = StartFixtureRested();
    Run(120);
    EXPECT_TRUE(Halo().empty());
    PressHint();
    EXPECT_TRUE(Halo().empty()) << "the first hint's short first phase shows nothing";
    Run(20);
    ASSERT_EQ(HintLook(0), kLight);
    const hf::Object& outline = *play.ExtFrameGroupObj[0];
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
    PlayScript& play = StartFixtureRested();
    Run(120);
    PressHint();
    Run(20);
    ASSERT_EQ(HintLook(0), kLight);
    Touch(Kind::FingerDown, Anchor(4));
    Run(1);
    EXPECT_FLOAT_EQ(play.HintTime, 0.01f);
    Run(1);
    EXPECT_LE(play.HintTime, 0);
    EXPECT_EQ(HintLook(0), kBack);
    EXPECT_TRUE(Halo().empty());
    Touch(Kind::FingerUp, Anchor(4));
    Run(1);
}

TEST_F(PlayHints, TheLastHintHidesTheButton) {
    PlayScript& play = StartRested(1, 5);
    EXPECT_EQ(At(kButton + "/Text").GetText()->text, "1");
    Run(100);
    PressHint();
    EXPECT_EQ(play.HintCount, 0);
    EXPECT_EQ(At(kButton + "/Text").GetText()->text, "0");
    EXPECT_FALSE(At(kButton).ActiveSelf());
}

}  // namespace
}  // namespace game::test
