// The start effect (pieces rise into the tray) and the completion effect
// (board and outlines vanish, piece cells fly outwards by quadrant).
#include "PlayFixture.h"

namespace game::test {
namespace {

TEST_F(PlayFixture, PiecesRiseIntoTheirTrayPlaces) {
    PlayScript& play = StartLevel(0, 0);
    EXPECT_EQ(play.StatEffectStatus, 101);
    for (int k = 0; k < PlayScript::DefMastCubeMax; ++k) {
        const hf::Vec3 rest = play.MastCubeGroupOrgPos[k];
        const hf::Vec3 at = Group(k).WorldPosition();
        EXPECT_EQ(at.x, rest.x);
        EXPECT_EQ(at.z, rest.z);
        if (k < 3) {
            EXPECT_GE(rest.y - at.y, 15.1f - 1e-4f) << k;
            EXPECT_LE(rest.y - at.y, 18.1f + 1e-4f) << k;
            EXPECT_FLOAT_EQ(play.StatEffectMastTime[k], 1.5f);
            EXPECT_GE(play.StatEffectMastSpeed[k], 21);
            EXPECT_LE(play.StatEffectMastSpeed[k], 26);
        } else {
            EXPECT_EQ(at.y, rest.y) << "slots without cells do not move";
            EXPECT_EQ(play.StatEffectMastTime[k], 0);
        }
    }
    const float before = Group(0).WorldPosition().y;
    Run(1);
    EXPECT_NEAR(Group(0).WorldPosition().y - before, 0.03f * play.StatEffectMastSpeed[0], 1e-4f)
        << "a fixed step per frame";
    Run(90);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(Group(k).WorldPosition(), play.MastCubeGroupOrgPos[k]);
}

// At four frames a second a piece is still far below when its 1.5 s run out: it is put in place.
TEST_F(PlayFixture, ASlowRiseEndsInPlace) {
    dt_ = 0.25f;
    PlayScript& play = StartLevel(0, 0);
    Run(5);
    EXPECT_LT(Group(1).WorldPosition().y, play.MastCubeGroupOrgPos[1].y - 5);
    Run(1);
    EXPECT_EQ(Group(1).WorldPosition(), play.MastCubeGroupOrgPos[1]);
}

TEST_F(PlayFixture, ARisingPieceHeadsForItsNewRestPosition) {
    PlayScript& play = StartLevel(0, 0);
    play.MastCubeGroupOrgPos[2] = {1, 2, -0.1f};
    Run(95);
    EXPECT_EQ(Group(2).WorldPosition(), (hf::Vec3{1, 2, -0.1f}));
}

// A board of 18 columns and 14 rows: columns 0 to 8 fly left, rows 0 to 6 fly down.
TEST_F(PlayFixture, CompletionBurst) {
    dt_ = 0.0625f;
    PlayScript& play = StartRested(1, 20);
    ASSERT_EQ(play.LocFrameMaxX, 18);
    ASSERT_EQ(play.LocFrameMaxY, 14);
    play.SetFinalSpecialEffects();
    EXPECT_EQ(LogCount("SetFinalSpecialEffects 2"), 1);
    Run(2);
    EXPECT_GT(At("FrameGroup").ChildCount(), 0);
    Run(1);
    EXPECT_EQ(At("FrameGroup").ChildCount(), 0);
    EXPECT_EQ(At("FrameExtGroup").ChildCount(), 0);
    EXPECT_GT(Group(0).ChildCount(), 0) << "the pieces stay";
    struct Cell {
        int r, c;
        hf::Vec3 p;
    };
    std::vector<Cell> cells;
    for (int r = 0; r < play.LocFrameMaxY; ++r)
        for (int c = 0; c < play.LocFrameMaxX; ++c)
            if (play.MastCubeId[r][c] >= 0)
                cells.push_back({r, c, play.MastCubeObject[r][c]->WorldPosition()});
    Run(1);
    ASSERT_EQ(play.StatEffectStatus, 203);
    for (const Cell& cell : cells) {
        const hf::Vec3 p = play.MastCubeObject[cell.r][cell.c]->WorldPosition();
        const hf::Vec3 t = play.StatEffectPos[cell.r][cell.c];
        EXPECT_EQ(p, cell.p) << "nothing moves as the targets are drawn";
        const float dx = cell.c < 9 ? p.x - t.x : t.x - p.x;
        const float dy = cell.r < 7 ? p.y - t.y : t.y - p.y;
        EXPECT_TRUE(dx >= 30 && dx < 55 && dy >= 30 && dy < 55) << cell.r << "," << cell.c;
        EXPECT_EQ(t.z, p.z);
        EXPECT_GE(play.StatEffectSpeed[cell.r][cell.c], 10);
        EXPECT_LE(play.StatEffectSpeed[cell.r][cell.c], 30);
    }
    Run(1);
    const Cell& first = cells[0];
    hf::Object& flying = *play.MastCubeObject[first.r][first.c];
    EXPECT_NEAR((flying.WorldPosition() - first.p).Length(),
                play.StatEffectSpeed[first.r][first.c] * dt_, 1e-3f);
    Run(64);
    const hf::Vec3 stopped = flying.WorldPosition();
    Run(10);
    EXPECT_EQ(flying.WorldPosition(), stopped) << "the burst stops after 4 s";
}

}  // namespace
}  // namespace game::test
