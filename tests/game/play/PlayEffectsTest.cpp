// The start effect (pieces rise into the tray) and the completion effect
// (board and outlines vanish, piece cells fly outwards by quadrant), as the
// scene shows them.
#include "PlayFixture.h"

namespace game::test {
namespace {

// Each piece starts 15.1 to 18.1 below its tray place and rises a fixed step a
// frame, 0.03 times a speed of 21 to 26; slots without cells do not move.
TEST_F(PlayFixture, PiecesRiseIntoTheirTrayPlaces) {
    StartLevel(0, 0);
    hf::Vec3 start[PlayScript::kSlots];
    for (int k = 0; k < PlayScript::kSlots; ++k) start[k] = Group(k).WorldPosition();
    Run(1);
    const float step = Group(0).WorldPosition().y - start[0].y;
    EXPECT_GE(step, 0.03f * 21 - 1e-4f);
    EXPECT_LE(step, 0.03f * 26 + 1e-4f);
    Run(90);
    for (int k = 0; k < PlayScript::kSlots; ++k) {
        const hf::Vec3 rest = Group(k).WorldPosition();
        EXPECT_EQ(start[k].x, rest.x);
        EXPECT_EQ(start[k].z, rest.z);
        if (k < 3) {
            EXPECT_GE(rest.y - start[k].y, 15.1f - 1e-4f) << k;
            EXPECT_LE(rest.y - start[k].y, 18.1f + 1e-4f) << k;
        } else {
            EXPECT_EQ(start[k].y, rest.y) << "slots without cells do not move";
        }
    }
}

// At four frames a second a piece is still far below when its 1.5 s run out: it is put in place.
TEST_F(PlayFixture, ASlowRiseEndsInPlace) {
    dt_ = 0.25f;
    StartLevel(0, 0);
    Run(5);
    const float below = Group(1).WorldPosition().y;
    Run(1);
    EXPECT_GT(Group(1).WorldPosition().y, below + 5);
    const hf::Vec3 rest = Group(1).WorldPosition();
    Run(4);
    EXPECT_EQ(Group(1).WorldPosition(), rest);
}

// The rise reads the place to rest at anew each frame. Written here because a
// drop during the rise comes after that frame's pull towards the old place.
TEST_F(PlayFixture, ARisingPieceHeadsForItsNewRestPosition) {
    PlayScript& play = StartLevel(0, 0);
    play.pieces[2].returnPlace = {1, 2, -0.1f};
    Run(95);
    EXPECT_EQ(Group(2).WorldPosition(), (hf::Vec3{1, 2, -0.1f}));
}

// A board of 18 columns and 14 rows: columns 0 to 8 fly left, rows 0 to 6 fly
// down, each cell at 10 to 30 units a second.
TEST_F(PlayFixture, CompletionBurst) {
    dt_ = 0.0625f;
    StartRested(1, 20);
    PlaceAllBut(PieceCount(), -1);
    while (LogCount("SetFinalSpecialEffects 2") == 0) Run(1);
    Run(2);
    EXPECT_GT(At("FrameGroup").ChildCount(), 0);
    Run(1);
    EXPECT_EQ(At("FrameGroup").ChildCount(), 0);
    EXPECT_EQ(At("FrameExtGroup").ChildCount(), 0);
    EXPECT_GT(Group(0).ChildCount(), 0) << "the pieces stay";
    struct Flight {
        Cell cell;
        hf::Vec3 from;
    };
    std::vector<Flight> flights;
    for (Cell c : Solution().FreeCells())
        flights.push_back({c, SolutionCell(c.row, c.col).WorldPosition()});
    Run(1);
    for (const Flight& f : flights)
        EXPECT_EQ(SolutionCell(f.cell.row, f.cell.col).WorldPosition(), f.from)
            << "nothing moves as the targets are drawn";
    Run(1);
    for (const Flight& f : flights) {
        const hf::Vec3 d = SolutionCell(f.cell.row, f.cell.col).WorldPosition() - f.from;
        EXPECT_EQ(d.x < 0, f.cell.col < 9) << f.cell.row << "," << f.cell.col;
        EXPECT_EQ(d.y < 0, f.cell.row < 7) << f.cell.row << "," << f.cell.col;
        EXPECT_EQ(d.z, 0);
        EXPECT_GE(d.Length(), 10 * dt_ - 1e-3f);
        EXPECT_LE(d.Length(), 30 * dt_ + 1e-3f);
    }
    hf::Object& flying = SolutionCell(flights[0].cell.row, flights[0].cell.col);
    Run(64);
    const hf::Vec3 stopped = flying.WorldPosition();
    Run(10);
    EXPECT_EQ(flying.WorldPosition(), stopped) << "the burst stops after 4 s";
}

}  // namespace
}  // namespace game::test
