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
    PlayScript& play = StartLevel(0, 0);
    hf::Object& board = At("FrameGroup");
    ASSERT_EQ(board.ChildCount(), 19);
    for (int i = 0; i < board.ChildCount(); ++i) {
        EXPECT_EQ(SpriteOf(*board.Child(i)), "SpriteCubes/Hex/cube_back");
        EXPECT_TRUE(Near(board.Child(i)->LocalScale(), {0.6f, 0.6f, 0.6f}));
    }
    EXPECT_EQ(play.FrameObjects[7][9]->LocalPosition(),
              (hf::Vec3{0.7f * 9 - 6.25f, -3 + 1.2f * 7, -0.01f}));
    EXPECT_EQ(play.FrameObjects[7][8], nullptr);
    const int cells[] = {7, 7, 5};
    for (int k = 0; k < PlayScript::DefMastCubeMax; ++k) {
        const int expected = k < 3 ? cells[k] : 0;
        EXPECT_EQ(Group(k).Name(), "MastCube" + std::to_string(k));
        EXPECT_EQ(Group(k).ChildCount(), expected) << k;
        EXPECT_EQ(At("FrameExtGroup/FrameExt" + std::to_string(k)).ChildCount(), expected) << k;
        EXPECT_TRUE(Near(Group(k).LocalScale(), {0.6f, 0.6f, 0.6f})) << k;
    }
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(play.MastCubeMaterialId[k], k);
        for (int i = 0; i < Group(k).ChildCount(); ++i)
            EXPECT_EQ(SpriteOf(*Group(k).Child(i)), kCube + std::to_string(k + 1));
    }
}

// Piece 0 spans columns 3 to 6 and rows 5 to 9: halfW 1, halfH 2 (world units, not rows).
TEST_F(PlayFixture, PieceCellsSitAroundTheGroupOriginWithTheHalfHOffset) {
    PlayScript& play = StartLevel(0, 0);
    hf::Object& anchor = *Group(0).Child(0);
    EXPECT_EQ(&anchor, play.MastCubeObject[5][5]) << "lowest row first, not the leftmost cell";
    struct Case {
        int row, col;
        hf::Vec3 local;
    };
    for (Case c : {Case{5, 5, {0.7f, -2.0f, -0.2f}},
                   {7, 3, {-0.7f, 0.4f, -0.2f}},
                   {9, 5, {0.7f, 2.8f, -0.2f}},
                   {6, 6, {1.4f, -0.8f, -0.2f}}}) {
        EXPECT_TRUE(Near(play.MastCubeObject[c.row][c.col]->LocalPosition(), c.local))
            << c.row << "," << c.col;
        EXPECT_TRUE(Near(play.MastCubeObject[c.row][c.col]->LocalScale(), {0.6f, 0.6f, 0.6f}));
    }
    EXPECT_TRUE(Near(play.MastCubeObject[7][5]->LocalPosition(), {-2.8f, 0, -0.2f}))
        << "piece 2, one row: halfW 4, halfH 0";
}

TEST_F(PlayFixture, ThreeRowsTakeOffOneUnitAndTwoRowsNone) {
    PlayScript& play = StartFixtureBoard();
    EXPECT_TRUE(Near(play.MastCubeObject[6][12]->LocalPosition(), {0, -1, -0.2f}));
    EXPECT_TRUE(Near(play.MastCubeObject[8][12]->LocalPosition(), {0, 1.4f, -0.2f}));
    EXPECT_TRUE(Near(play.MastCubeObject[9][5]->LocalPosition(), {-0.7f, 0, -0.2f}));
    EXPECT_TRUE(Near(play.MastCubeObject[10][6]->LocalPosition(), {0, 1.2f, -0.2f}));
    EXPECT_TRUE(Near(play.MastCubeObject[5][13]->LocalPosition(), {0, 0, -0.2f})) << "single cell";
}

// Once the rise is over, each anchor cell stands on its resting point, over an
// outline cell; the places to return to are the tray places.
TEST_F(PlayFixture, PiecesRestInTheTrayOverTheirOutlines) {
    PlayScript& play = StartFixtureRested();
    for (int k = 0; k < PlayScript::DefMastCubeMax; ++k) {
        const hf::Vec2 rest = LayoutShown(*engine_).lattice.TrayRestingPoint(play.LocTabExtPosX[k],
                                                                             play.LocTabExtPosY[k]);
        EXPECT_EQ(play.MastCubeGroupOrgPos[k], play.MastCubeGroupExtPos[k]) << k;
        EXPECT_TRUE(Near(play.MastCubeGroupOrgScale[k], {0.6f, 0.6f, 0.6f}));
        EXPECT_TRUE(Near(Group(k).WorldPosition(), play.MastCubeGroupExtPos[k]));
        EXPECT_FLOAT_EQ(Group(k).WorldPosition().z, -0.1f);
        if (Group(k).ChildCount() == 0) continue;
        EXPECT_NEAR(Anchor(k).x, rest.x, 1e-5f) << k;
        EXPECT_NEAR(Anchor(k).y, rest.y, 1e-5f) << k;
        hf::Object& outline = *play.ExtFrameGroupObj[k];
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

TEST_F(PlayFixture, LooksOfBoardCellsAndOutlines) {
    PlayScript& play = StartFixtureBoard();
    play.ChangeFrameMaterials(1, -1);
    play.ChangeExtFrameMaterials(1, -1);
    for (int col : {3, 5, 7, 9}) {
        EXPECT_EQ(SpriteOf(*play.FrameObjects[7][col]), "SpriteCubes/Hex/cube_light");
        EXPECT_EQ(SpriteOf(*play.FrameObjects[5][col]), "SpriteCubes/Hex/cube_back");
    }
    EXPECT_EQ(SpriteOf(*play.ExtFrameGroupObj[1]->Child(0)), "SpriteCubes/Hex/cube_light");
    EXPECT_EQ(SpriteOf(*play.ExtFrameGroupObj[0]->Child(0)), "SpriteCubes/Hex/cube_ext");
    play.ChangeFrameMaterials(1, 0);
    play.ChangeExtFrameMaterials(1, 3);
    EXPECT_EQ(SpriteOf(*play.FrameObjects[7][3]), "SpriteCubes/Hex/cube_back");
    EXPECT_EQ(SpriteOf(*play.ExtFrameGroupObj[1]->Child(3)), "SpriteCubes/Hex/cube_back");
    play.ChangeMaterials(4, 17);
    EXPECT_EQ(SpriteOf(*Group(4).Child(0)), kCube + "3");
}

}  // namespace
}  // namespace game::test
