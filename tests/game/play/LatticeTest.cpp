// The lattice of a play layout: board rows and columns to world points and
// back with their lopsided rounding, the tray's resting points, and the cells
// under a piece, all without a scene.
#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "game/level/BoardModel.h"
#include "game/play/PlayLayout.h"

namespace game {
namespace {

constexpr float kTall = 1080.0f / 2340;  // a narrow screen

// The lattice of a tall screen's easy layout, its board origin moved to `boardOffsetY`.
Lattice LaidOut(float boardOffsetY = -3.0f) {
    Lattice lattice = LayoutFor(kTall, 0).lattice;
    lattice.boardOffsetY = boardOffsetY;
    return lattice;
}

TEST(Lattice, LayoutTable) {
    struct Row {
        float ratio;
        int diff;
        float camera, boardY, trayY;
    };
    for (Row r : {Row{kTall, 0, 13.5f, -3.0f, -0.9f},
                  {kTall, 1, 14, -2.5f, -0.9f},
                  {0.51f, 0, 12, -3.0f, -1.5f},
                  {0.75f, 1, 14, -2.75f, -0.6f},
                  {0.75f, 7, 14, -2.75f, -0.6f}}) {
        const PlayLayout layout = LayoutFor(r.ratio, r.diff);
        EXPECT_EQ(layout.cameraSize, r.camera) << r.ratio << " " << r.diff;
        EXPECT_FLOAT_EQ(layout.lattice.boardOffsetY, r.boardY) << r.ratio << " " << r.diff;
        EXPECT_FLOAT_EQ(layout.lattice.trayOffsetY, r.trayY) << r.ratio << " " << r.diff;
        EXPECT_FLOAT_EQ(layout.lattice.boardOffsetX, 6.25f);
        EXPECT_FLOAT_EQ(layout.lattice.trayOffsetX, 6.0f);
        EXPECT_EQ(layout.trayLineY, -1);
        EXPECT_EQ(layout.dragLift, 2);
    }
}

TEST(Lattice, EveryCellCentreMapsBackToItsCell) {
    for (float offsetY : {-3.0f, -2.75f, -2.5f}) {
        const Lattice lattice = LaidOut(offsetY);
        for (int i = 0; i < BoardModel::kGrid; ++i) {
            EXPECT_EQ(lattice.ColumnAt(lattice.ColumnX(i)), i) << "column " << i;
            EXPECT_EQ(lattice.RowAt(lattice.RowY(i)), i) << "row " << i << " " << offsetY;
        }
    }
}

struct Edge {
    float at;
    int cell;
};

// Column 9 is centred at 0.05, row 5 at 3.0: windows run from 0.3 step below to 0.7 above.
TEST(Lattice, CaptureWindowEdges) {
    const Lattice lattice = LaidOut();
    EXPECT_NEAR(lattice.ColumnX(9), 0.05f, 1e-5f);
    EXPECT_NEAR(lattice.RowY(5), 3.0f, 1e-5f);
    for (Edge e :
         {Edge{-0.16f, 9}, {-0.17f, 8}, {0.53f, 9}, {0.54f, 10}, {-6.75f, 0}, {-7.25f, -1}})
        EXPECT_EQ(lattice.ColumnAt(e.at), e.cell) << "x " << e.at;
    for (Edge e : {Edge{2.64f, 5}, {2.63f, 4}, {3.83f, 5}, {3.84f, 6}})
        EXPECT_EQ(lattice.RowAt(e.at), e.cell) << "y " << e.at;
}

// Whatever a dragged piece's position has become, its cells land outside the board, never on it.
TEST(Lattice, PointsFarBeyondTheBoardMapFarOutsideIt) {
    const Lattice lattice = LaidOut();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    for (float far : {1e12f, 1e30f, std::numeric_limits<float>::max(), kInf}) {
        EXPECT_EQ(lattice.ColumnAt(far), INT_MAX) << far;
        EXPECT_EQ(lattice.RowAt(far), INT_MAX) << far;
        EXPECT_EQ(lattice.ColumnAt(-far), INT_MIN) << far;
        EXPECT_EQ(lattice.RowAt(-far), INT_MIN) << far;
    }
    EXPECT_EQ(lattice.ColumnAt(std::numeric_limits<float>::quiet_NaN()), INT_MIN);
    EXPECT_EQ(lattice.RowAt(std::numeric_limits<float>::quiet_NaN()), INT_MIN);
}

TEST(Lattice, BoardSpan) {
    const Lattice lattice = LaidOut();
    EXPECT_FLOAT_EQ(lattice.ColumnX(0), -6.25f);
    EXPECT_NEAR(lattice.ColumnX(17), 5.65f, 1e-5f);
    EXPECT_FLOAT_EQ(lattice.RowY(0), -3.0f);
}

// Odd tray rows move one column left, so a piece there rests a tray column further left.
TEST(Lattice, TrayRestingPoints) {
    const Lattice lattice = LaidOut();
    EXPECT_NEAR(lattice.TrayRestingPoint(4, 0).x, -4.32f, 1e-5f);
    EXPECT_NEAR(lattice.TrayRestingPoint(4, 1).x, -4.74f, 1e-5f);
    EXPECT_NEAR(lattice.TrayRestingPoint(4, 0).y, -0.9f, 1e-5f);
    EXPECT_NEAR(lattice.TrayRestingPoint(4, 0).y - lattice.TrayRestingPoint(4, 1).y, 0.72f, 1e-5f);
    EXPECT_NEAR(lattice.TrayRestingPoint(4, 2).x, -4.32f, 1e-5f);
    EXPECT_NEAR(lattice.TrayRestingPoint(4, 2).y, -0.9f - 1.44f, 1e-5f);
}

// At board size a piece lands as its shape moved; column -1's centre lies in
// column 0's window, so there the shape lands squeezed.
TEST(Lattice, CellsUnderAPiece) {
    const Lattice lattice = LaidOut();
    const Cells piece{{6, 12}, {7, 13}, {8, 12}};
    Cells under;
    lattice.CellsUnder(lattice.CentreOf({5, 3}), piece, 1, under);
    EXPECT_EQ(under, (Cells{{5, 3}, {6, 4}, {7, 3}}));
    lattice.CellsUnder(lattice.CentreOf({5, -1}), piece, 1, under);
    EXPECT_EQ(under, (Cells{{5, 0}, {6, 0}, {7, 0}}));
    lattice.CellsUnder(lattice.CentreOf({5, 3}), piece, 0.6f, under);
    EXPECT_EQ(under, (Cells{{5, 3}, {5, 3}, {6, 3}})) << "at tray size";
}

// The release nudge and the bias: from 0.31 left to 0.39 right, 0.46 below to 0.74 above.
TEST(Lattice, CaptureWindowOfAReleasedAnchor) {
    const PlayLayout layout = LayoutFor(kTall, 0);
    const hf::Vec2 centre = layout.lattice.CentreOf({5, 13});
    struct Case {
        float dx, dy;
        Cell cell;
    };
    for (Case c : {Case{-0.30f, 0, {5, 13}},
                   {-0.32f, 0, {5, 12}},
                   {0.38f, 0, {5, 13}},
                   {0.7f, 0, {5, 14}},
                   {0, -0.45f, {5, 13}},
                   {0, 0.73f, {5, 13}},
                   {0, 0.8f, {6, 13}}}) {
        const hf::Vec2 released{centre.x + c.dx + layout.releaseNudge,
                                centre.y + c.dy + layout.releaseNudge};
        EXPECT_EQ(layout.lattice.CellAt(released), c.cell) << c.dx << " " << c.dy;
    }
}

}  // namespace
}  // namespace game
