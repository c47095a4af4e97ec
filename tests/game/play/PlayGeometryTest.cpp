// The board mapping and its lopsided rounding, and the tray's resting points.
#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "game/play/PlayScript.h"

namespace game {
namespace {

// The layout values start-up sets, with the board origin of a tall screen.
PlayScript LaidOut(float scrOffsetY = -3.0f) {
    PlayScript play;
    play.MasterStepX = 0.7f;
    play.MasterStepY = 1.2f;
    play.ScrOffsetX = 6.25f;
    play.ScrOffsetY = scrOffsetY;
    play.ScrExtOffsetX = 6.0f;
    play.ScrExtOffsetY = -0.9f;
    return play;
}

TEST(PlayGeometry, EveryCellCentreMapsBackToItsCell) {
    for (float offsetY : {-3.0f, -2.75f, -2.5f}) {
        PlayScript play = LaidOut(offsetY);
        for (int i = 0; i < PlayScript::kGrid; ++i) {
            EXPECT_EQ(play.CalePointLocX(play.CaleLocPointX(i)), i) << "column " << i;
            EXPECT_EQ(play.CalePointLocY(play.CaleLocPointY(i)), i)
                << "row " << i << " " << offsetY;
        }
    }
}

struct Edge {
    float at;
    int cell;
};

// Column 9 is centred at 0.05, row 5 at 3.0: windows run from 0.3 step below to 0.7 above.
TEST(PlayGeometry, CaptureWindowEdges) {
    PlayScript play = LaidOut();
    EXPECT_NEAR(play.CaleLocPointX(9), 0.05f, 1e-5f);
    EXPECT_NEAR(play.CaleLocPointY(5), 3.0f, 1e-5f);
    for (Edge e :
         {Edge{-0.16f, 9}, {-0.17f, 8}, {0.53f, 9}, {0.54f, 10}, {-6.75f, 0}, {-7.25f, -1}})
        EXPECT_EQ(play.CalePointLocX(e.at), e.cell) << "x " << e.at;
    for (Edge e : {Edge{2.64f, 5}, {2.63f, 4}, {3.83f, 5}, {3.84f, 6}})
        EXPECT_EQ(play.CalePointLocY(e.at), e.cell) << "y " << e.at;
}

// Whatever a dragged piece's position has become, its cells land outside the board, never on it.
TEST(PlayGeometry, PointsFarBeyondTheBoardMapFarOutsideIt) {
    PlayScript play = LaidOut();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    for (float far : {1e12f, 1e30f, std::numeric_limits<float>::max(), kInf}) {
        EXPECT_EQ(play.CalePointLocX(far), INT_MAX) << far;
        EXPECT_EQ(play.CalePointLocY(far), INT_MAX) << far;
        EXPECT_EQ(play.CalePointLocX(-far), INT_MIN) << far;
        EXPECT_EQ(play.CalePointLocY(-far), INT_MIN) << far;
    }
    EXPECT_EQ(play.CalePointLocX(std::numeric_limits<float>::quiet_NaN()), INT_MIN);
    EXPECT_EQ(play.CalePointLocY(std::numeric_limits<float>::quiet_NaN()), INT_MIN);
}

TEST(PlayGeometry, BoardSpan) {
    PlayScript play = LaidOut();
    EXPECT_FLOAT_EQ(play.CaleLocPointX(0), -6.25f);
    EXPECT_NEAR(play.CaleLocPointX(17), 5.65f, 1e-5f);
    EXPECT_FLOAT_EQ(play.CaleLocPointY(0), -3.0f);
}

// Odd tray rows move one column left, so a piece there rests a tray column further left.
TEST(PlayGeometry, TrayRestingPoints) {
    PlayScript play = LaidOut();
    play.LocTabExtPosX[0] = 4;
    play.LocTabExtPosY[0] = 0;
    play.LocTabExtPosX[1] = 4;
    play.LocTabExtPosY[1] = 1;
    play.LocTabExtPosX[2] = 4;
    play.LocTabExtPosY[2] = 2;
    EXPECT_NEAR(play.TrayRestingPoint(0).x, -4.32f, 1e-5f);
    EXPECT_NEAR(play.TrayRestingPoint(1).x, -4.74f, 1e-5f);
    EXPECT_NEAR(play.TrayRestingPoint(0).y, -0.9f, 1e-5f);
    EXPECT_NEAR(play.TrayRestingPoint(0).y - play.TrayRestingPoint(1).y, 0.72f, 1e-5f);
    EXPECT_NEAR(play.TrayRestingPoint(2).x, -4.32f, 1e-5f);
    EXPECT_NEAR(play.TrayRestingPoint(2).y, -0.9f - 1.44f, 1e-5f);
}

}  // namespace
}  // namespace game
