// Construction: board cells where the solution has pieces, piece groups with
// their anchor cell first and the halfH offset, pieces resting in the tray
// above outlines of their shapes, and the looks of every kind of cell.
#include "PlayFixture.h"

namespace game::test {
namespace {

const std::string kCube = "SpriteCubes/Hex/cube_";

std::string SpriteOf(const hf::Object& o) { return o.GetSprite() ? o.GetSprite()->spritePath : ""; }

// Level index 0 of difficulty 0: pieces of 7, 7 and 5 cells on 19 board cells.
TEST_F(PlayFixture, FirstLevelBuildsItsBoardPiecesAndOutlines) {
    StartLevel(0, 0);
    hf::Object& board = At("FrameGroup");
    ASSERT_EQ(board.ChildCount(), 19);
    for (int i = 0; i < board.ChildCount(); ++i) {
        EXPECT_EQ(SpriteOf(*board.Child(i)), "SpriteCubes/Hex/cube_back");
        EXPECT_TRUE(Near(board.Child(i)->LocalScale(), {0.6f, 0.6f, 0.6f}));
    }
    ASSERT_NE(BoardCellAt(7, 9), nullptr);
    EXPECT_EQ(BoardCellAt(7, 9)->LocalPosition(),
              (hf::Vec3{0.7f * 9 - 6.25f, -3 + 1.2f * 7, -0.01f}));
    EXPECT_EQ(BoardCellAt(7, 8), nullptr);
    const int cells[] = {7, 7, 5};
    for (int k = 0; k < PlayScript::kSlots; ++k) {
        const int expected = k < 3 ? cells[k] : 0;
        EXPECT_EQ(Group(k).Name(), "MastCube" + std::to_string(k));
        EXPECT_EQ(Group(k).ChildCount(), expected) << k;
        EXPECT_EQ(At("FrameExtGroup/FrameExt" + std::to_string(k)).ChildCount(), expected) << k;
        EXPECT_TRUE(Near(Group(k).LocalScale(), {0.6f, 0.6f, 0.6f})) << k;
    }
    for (int k = 0; k < 3; ++k) {
        for (int i = 0; i < Group(k).ChildCount(); ++i)
            EXPECT_EQ(SpriteOf(*Group(k).Child(i)), kCube + std::to_string(k + 1));
    }
}

// Piece 0 spans columns 3 to 6 and rows 5 to 9: halfW 1, halfH 2 (world units, not rows).
TEST_F(PlayFixture, PieceCellsSitAroundTheGroupOriginWithTheHalfHOffset) {
    StartLevel(0, 0);
    EXPECT_TRUE(Near(Group(0).Child(0)->LocalPosition(), {0.7f, -2.0f, -0.2f}))
        << "the anchor: lowest row first, not the leftmost cell (7, 3)";
    struct Case {
        int row, col;
        hf::Vec3 local;
    };
    for (Case c : {Case{5, 5, {0.7f, -2.0f, -0.2f}},
                   {7, 3, {-0.7f, 0.4f, -0.2f}},
                   {9, 5, {0.7f, 2.8f, -0.2f}},
                   {6, 6, {1.4f, -0.8f, -0.2f}}}) {
        EXPECT_TRUE(Near(SolutionCell(c.row, c.col).LocalPosition(), c.local))
            << c.row << "," << c.col;
        EXPECT_TRUE(Near(SolutionCell(c.row, c.col).LocalScale(), {0.6f, 0.6f, 0.6f}));
    }
    EXPECT_TRUE(Near(SolutionCell(7, 5).LocalPosition(), {-2.8f, 0, -0.2f}))
        << "piece 2, one row: halfW 4, halfH 0";
}

TEST_F(PlayFixture, ThreeRowsTakeOffOneUnitAndTwoRowsNone) {
    StartFixtureBoard();
    EXPECT_TRUE(Near(SolutionCell(6, 12).LocalPosition(), {0, -1, -0.2f}));
    EXPECT_TRUE(Near(SolutionCell(8, 12).LocalPosition(), {0, 1.4f, -0.2f}));
    EXPECT_TRUE(Near(SolutionCell(9, 5).LocalPosition(), {-0.7f, 0, -0.2f}));
    EXPECT_TRUE(Near(SolutionCell(10, 6).LocalPosition(), {0, 1.2f, -0.2f}));
    EXPECT_TRUE(Near(SolutionCell(5, 13).LocalPosition(), {0, 0, -0.2f})) << "single cell";
}

// Once the rise is over, each anchor cell stands on its resting point, over an
// outline cell, at tray size.
TEST_F(PlayFixture, PiecesRestInTheTrayOverTheirOutlines) {
    StartFixtureRested();
    BoardModel level;
    ParseDefinition(level, kFixtureBoard);
    for (int k = 0; k < PlayScript::kSlots; ++k) {
        const hf::Vec2 rest =
            LayoutShown(*engine_).lattice.TrayRestingPoint(level.trayCol[k], level.trayRow[k]);
        EXPECT_TRUE(Near(Group(k).LocalScale(), {0.6f, 0.6f, 0.6f}));
        EXPECT_FLOAT_EQ(Group(k).WorldPosition().z, -0.1f);
        if (Group(k).ChildCount() == 0) continue;
        EXPECT_NEAR(Anchor(k).x, rest.x, 1e-5f) << k;
        EXPECT_NEAR(Anchor(k).y, rest.y, 1e-5f) << k;
        hf::Object& outline = Outline(k);
        for (int i = 0; i < outline.ChildCount(); ++i) {
            const hf::Vec3 cell = Group(k).Child(i)->WorldPosition();
            EXPECT_TRUE(Near(outline.Child(i)->WorldPosition(), {cell.x, cell.y, 0}));
            EXPECT_TRUE(Near(outline.Child(i)->LocalScale(), {0.36f, 0.36f, 0.36f}));
            EXPECT_EQ(SpriteOf(*outline.Child(i)), "SpriteCubes/Hex/cube_ext");
        }
    }
    EXPECT_NEAR(Anchor(2).x, 0.42f * 28 - 6, 1e-5f);
    EXPECT_NEAR(Anchor(3).y, -0.9f - 0.72f * 4, 1e-5f);
}

// Until a hint lights them, board cells and outlines show their normal looks.
TEST_F(PlayFixture, LooksAtStartUp) {
    StartFixtureBoard();
    for (int col : {3, 5, 7, 9}) {
        EXPECT_EQ(SpriteOf(*BoardCellAt(7, col)), "SpriteCubes/Hex/cube_back");
        EXPECT_EQ(SpriteOf(*BoardCellAt(5, col)), "SpriteCubes/Hex/cube_back");
    }
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(SpriteOf(*Outline(k).Child(0)), "SpriteCubes/Hex/cube_ext") << k;
        EXPECT_EQ(SpriteOf(*Group(k).Child(0)), kCube + std::to_string(k + 1)) << k;
    }
}

}  // namespace
}  // namespace game::test
