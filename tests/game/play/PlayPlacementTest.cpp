// Placement on the fixture board: the snap of a released piece, the four
// rejections, the occupancy grid and the full-board test.
#include "PlayFixture.h"

namespace game::test {
namespace {

class PlayPlacement : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        StartFixtureBoard();
    }
    // Releases piece k at board size with its anchor cell at `at`.
    bool ReleaseWithAnchorAt(int k, hf::Vec3 at) {
        hf::Object& group = Group(k);
        group.SetLocalScale({1, 1, 1});
        const hf::Vec3 local = group.Child(0)->LocalPosition();
        group.SetWorldPosition({at.x - local.x, at.y - local.y, -1});
        return Play().FixedLocation(k);
    }
    bool ReleaseAtCell(int k, int row, int col, float dx = 0, float dy = 0) {
        const hf::Vec3 c = CellCentre(row, col);
        return ReleaseWithAnchorAt(k, {c.x + dx, c.y + dy, 0});
    }
    void Place(int k, int row, int col) {
        ASSERT_TRUE(ReleaseAtCell(k, row, col));
        Play().SetLocTabExist(k);
    }
    int Marks(int k) {
        int n = 0;
        for (auto& row : Play().LocTabExist)
            for (int v : row) n += v == k;
        return n;
    }
};

TEST_F(PlayPlacement, ASnappedPieceStandsOnCellCentres) {
    EXPECT_TRUE(ReleaseAtCell(0, 5, 3, 0.2f, 0.3f));
    for (int i = 0; i < 4; ++i) {
        const hf::Vec3 cell = Group(0).Child(i)->WorldPosition();
        const hf::Vec3 centre = CellCentre(5, 3 + 2 * i);
        EXPECT_NEAR(cell.x, centre.x, 1e-5f);
        EXPECT_NEAR(cell.y, centre.y, 1e-5f);
    }
    EXPECT_FLOAT_EQ(Group(0).WorldPosition().z, -0.1f);
}

// Any free place that matches the piece's shape, not only its solution place.
TEST_F(PlayPlacement, AnEqualPieceFitsInTheOtherPlace) {
    EXPECT_TRUE(ReleaseAtCell(0, 7, 3));
    EXPECT_TRUE(ReleaseAtCell(1, 5, 3));
}

// The release nudge and the mapping's bias: from 0.31 left to 0.39 right, 0.46 below to 0.74 above.
TEST_F(PlayPlacement, CaptureWindowOfTheAnchorCell) {
    struct Case {
        float dx, dy;
        bool fits;
    };
    for (Case c : {Case{-0.30f, 0, true},
                   {-0.32f, 0, false},
                   {0.38f, 0, true},
                   {0.7f, 0, false},
                   {-0.7f, 0, false},
                   {0, -0.45f, true},
                   {0, 0.73f, true},
                   {0, 0.8f, false}})
        EXPECT_EQ(ReleaseAtCell(2, 5, 13, c.dx, c.dy), c.fits) << c.dx << " " << c.dy;
}

TEST_F(PlayPlacement, FourRejections) {
    Place(0, 5, 3);
    EXPECT_FALSE(ReleaseAtCell(2, 5, 18)) << "column beyond the board";
    EXPECT_FALSE(ReleaseWithAnchorAt(2, {-7.3f, CellCentre(5, 0).y, 0})) << "column below 0";
    EXPECT_FALSE(ReleaseAtCell(2, 14, 12)) << "row beyond the board";
    EXPECT_FALSE(ReleaseWithAnchorAt(2, {CellCentre(0, 12).x, -4.7f, 0})) << "row below 0";
    EXPECT_FALSE(ReleaseAtCell(2, 5, 11)) << "no board cell";
    EXPECT_FALSE(ReleaseAtCell(2, 5, 9)) << "covered by piece 0";
    EXPECT_FALSE(ReleaseAtCell(1, 5, 5)) << "one cell off the board, the others on piece 0";
    EXPECT_TRUE(ReleaseAtCell(2, 5, 13));
}

// A piece released where it lay fits again: its own marks do not block it.
TEST_F(PlayPlacement, OwnMarksDoNotBlock) {
    Place(1, 7, 3);
    EXPECT_TRUE(ReleaseAtCell(1, 7, 3));
    Play().ClearLocTabExist(1);
    EXPECT_EQ(Marks(1), 0);
    Play().SetLocTabExist(1);
    EXPECT_EQ(Marks(1), 4);
    EXPECT_EQ(Play().LocTabExist[7][9], 1);
}

TEST_F(PlayPlacement, CheckFinalNamesTheFirstFreeCell) {
    PlayScript& play = Play();
    for (auto& row : play.LocTabExist)
        for (int& v : row) v = 0;
    play.LocTabExist[5][9] = -1;
    play.LocTabExist[7][3] = -1;
    log_.clear();
    EXPECT_FALSE(play.CheckFinal());
    EXPECT_EQ(log_, std::vector<std::string>{"==CheckFinal = 9 ry=5"});
    play.LocTabExist[5][9] = play.LocTabExist[7][3] = 3;
    log_.clear();
    EXPECT_TRUE(play.CheckFinal());
    EXPECT_TRUE(log_.empty());
}

}  // namespace
}  // namespace game::test
