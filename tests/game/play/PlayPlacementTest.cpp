// Placement on the fixture board through touches: the snap of a released
// piece, its capture window, the rejections, and the full-board test's line.
#include "PlayFixture.h"

namespace game::test {
namespace {

class PlayPlacement : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        StartFixtureRested();
    }
    // Whether piece k, released with its anchor at `at`, stayed on the board;
    // a piece that stayed goes back to the tray for the next case.
    bool StaysWhenReleasedAt(int k, hf::Vec3 at) {
        DragAnchorTo(k, at);
        const bool stayed = Group(k).LocalScale().x == 1;
        if (stayed) DragAnchorTo(k, {0, -6, 0});
        return stayed;
    }
    bool StaysAtCell(int k, int row, int col, float dx = 0, float dy = 0) {
        const hf::Vec3 c = CellCentre(row, col);
        return StaysWhenReleasedAt(k, {c.x + dx, c.y + dy, 0});
    }
};

TEST_F(PlayPlacement, ASnappedPieceStandsOnCellCentres) {
    const hf::Vec3 c = CellCentre(5, 3);
    DragAnchorTo(0, {c.x + 0.2f, c.y + 0.3f, 0});
    for (int i = 0; i < 4; ++i) {
        const hf::Vec3 cell = Group(0).Child(i)->WorldPosition();
        const hf::Vec3 centre = CellCentre(5, 3 + 2 * i);
        EXPECT_NEAR(cell.x, centre.x, 1e-4f);
        EXPECT_NEAR(cell.y, centre.y, 1e-4f);
        EXPECT_EQ(ShownPieceAt(5, 3 + 2 * i), 0);
    }
    EXPECT_FLOAT_EQ(Group(0).WorldPosition().z, -0.1f);
}

// Any free place that matches the piece's shape, not only its solution place.
TEST_F(PlayPlacement, EqualPiecesTradePlaces) {
    DragToCell(0, 7, 3);
    DragToCell(1, 5, 3);
    EXPECT_EQ(ShownPieceAt(7, 9), 0);
    EXPECT_EQ(ShownPieceAt(5, 3), 1);
}

// The release nudge and the mapping's bias: from 0.31 left to 0.39 right, 0.46 below to 0.74 above.
TEST_F(PlayPlacement, CaptureWindowOfTheAnchorCell) {
    struct Case {
        float dx, dy;
        bool stays;
    };
    for (Case c : {Case{-0.30f, 0, true},
                   {-0.32f, 0, false},
                   {0.38f, 0, true},
                   {0.7f, 0, false},
                   {-0.7f, 0, false},
                   {0, -0.45f, true},
                   {0, 0.73f, true},
                   {0, 0.8f, false}})
        EXPECT_EQ(StaysAtCell(2, 5, 13, c.dx, c.dy), c.stays) << c.dx << " " << c.dy;
}

TEST_F(PlayPlacement, Rejections) {
    DragToCell(0, 5, 3);
    EXPECT_FALSE(StaysAtCell(2, 5, 18)) << "column beyond the board";
    EXPECT_FALSE(StaysWhenReleasedAt(2, {-7.3f, CellCentre(5, 0).y, 0})) << "column below 0";
    EXPECT_FALSE(StaysAtCell(2, 14, 12)) << "row beyond the board";
    EXPECT_FALSE(StaysAtCell(2, 5, 11)) << "no board cell";
    EXPECT_FALSE(StaysAtCell(2, 5, 9)) << "covered by piece 0";
    EXPECT_FALSE(StaysAtCell(1, 5, 5)) << "one cell off the board, the others on piece 0";
    EXPECT_TRUE(StaysAtCell(2, 5, 13));
    EXPECT_TRUE(Near(Group(2).LocalScale(), {0.6f, 0.6f, 0.6f})) << "back in the tray";
}

// A drop that leaves the board unfilled names its first free cell, by column and row.
TEST_F(PlayPlacement, TheFullBoardTestNamesTheFirstFreeCell) {
    log_.clear();
    DragToSolution(0);
    EXPECT_EQ(LogCount("==CheckFinal = 13 ry=5"), 1);
    DragToSolution(2);
    EXPECT_EQ(LogCount("==CheckFinal = 12 ry=6"), 1);
    DragToSolution(1);
    DragToSolution(3);
    log_.clear();
    DragToSolution(4);
    EXPECT_EQ(std::count_if(log_.begin(), log_.end(),
                            [](const std::string& l) { return l.rfind("==CheckFinal", 0) == 0; }),
              0)
        << "a full board logs nothing";
}

}  // namespace
}  // namespace game::test
