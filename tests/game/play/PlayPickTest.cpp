// The pick goes by the drawn cell: a touch that begins anywhere on a piece
// cell's hexagon lifts that piece, on the board among neighbours of other
// pieces and in the tray, up to a hair inside the hexagon's edges.
#include <cmath>
#include <vector>

#include "PlayFixture.h"

namespace game::test {
namespace {

using Kind = hf::InputEvent::Kind;

// A piece cell's image is a pointy-top hexagon as wide across its flats as a
// board column pair (1.4 units at board size), less a 2% border on each side.
constexpr float kDrawnApothem = 0.7f * 0.96f;
const float kDrawnCircumradius = kDrawnApothem / (std::sqrt(3.0f) / 2);

// Points of the hexagon of circumradius r around the origin: a grid over it
// and a ring of points a hair inside its edges, corners included.
std::vector<hf::Vec3> SampledHexagon(float r) {
    const float apothem = r * std::sqrt(3.0f) / 2;
    auto inside = [&](float x, float y) {
        return std::fabs(x) <= apothem && std::fabs(y) + std::fabs(x) / std::sqrt(3.0f) <= r;
    };
    std::vector<hf::Vec3> points;
    const float step = r / 8;
    for (float x = -r; x <= r; x += step)
        for (float y = -r; y <= r; y += step)
            if (inside(x, y)) points.push_back({x, y, 0});
    const float rim = 0.995f * r;
    for (int corner = 0; corner < 6; ++corner) {
        const float a0 = 3.14159265f * (0.5f + corner / 3.0f), a1 = a0 + 3.14159265f / 3;
        for (int i = 0; i < 8; ++i) {
            const float t = i / 8.0f;
            points.push_back({rim * ((1 - t) * std::cos(a0) + t * std::cos(a1)),
                              rim * ((1 - t) * std::sin(a0) + t * std::sin(a1)), 0});
        }
    }
    return points;
}

class PlayPick : public PlayFixture {
protected:
    // The piece a touch that begins at `at` lifts, -1 for none; the tap puts it back.
    int PieceLiftedAt(hf::Vec3 at) {
        Touch(Kind::FingerDown, at);
        Run(1);
        // Read because a pick shows only once the finger moves, and a move would
        // shift the piece the next touch aims at.
        const int lifted = Play().drag.holding ? Play().drag.piece : -1;
        Touch(Kind::FingerUp, at);
        Run(1 + kReleaseFrames);
        return lifted;
    }
    // Expects every sampled point of the hexagon of circumradius r around `centre` to lift k.
    void ExpectHexagonLifts(hf::Vec3 centre, float r, int k) {
        for (hf::Vec3 p : SampledHexagon(r)) {
            const hf::Vec3 at{centre.x + p.x, centre.y + p.y, 0};
            EXPECT_EQ(PieceLiftedAt(at), k) << "at (" << p.x << ", " << p.y << ") from the centre";
        }
    }
    int ForeignNeighbours(int row, int col) {
        constexpr int kSteps[6][2] = {{0, -2}, {0, 2}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
        const int k = ShownPieceAt(row, col);
        int n = 0;
        for (auto [dr, dc] : kSteps) {
            const int r = row + dr, c = col + dc;
            if (r < 0 || c < 0 || r >= BoardModel::kGrid || c >= BoardModel::kGrid) continue;
            n += ShownPieceAt(r, c) >= 0 && ShownPieceAt(r, c) != k;
        }
        return n;
    }
    // The covered board cell with the most neighbours covered by other pieces.
    std::pair<int, int> MostSurroundedCell() {
        std::pair<int, int> best{-1, -1};
        int most = -1;
        for (int row = 0; row < BoardModel::kGrid; ++row)
            for (int col = 0; col < BoardModel::kGrid; ++col)
                if (ShownPieceAt(row, col) >= 0 && ForeignNeighbours(row, col) > most) {
                    most = ForeignNeighbours(row, col);
                    best = {row, col};
                }
        return best;
    }
};

TEST_F(PlayPick, EveryPointOfADrawnCellLiftsItsPiece) {
    StartRested(1, 139);
    const int last = PieceCount() - 1;
    PlaceAllBut(last + 1, last);
    const auto [row, col] = MostSurroundedCell();
    ASSERT_GE(ForeignNeighbours(row, col), 4) << "a cell among other pieces";
    ExpectHexagonLifts(CellCentre(row, col), kDrawnCircumradius, ShownPieceAt(row, col));
    ExpectHexagonLifts(Anchor(last), kDrawnCircumradius * LayoutShown(*engine_).TrayScale().x,
                       last);
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

// Where fingers play, the engine gives a reach: a touch that misses every cell but lands
// within it of a tray piece's cell lifts that piece (the nearest one); placed pieces and
// the engine without a reach keep to the drawn cells.
class PlayTrayReach : public PlayPick {
protected:
    static constexpr float kReach = 66;  // pixels: 22 CSS px at a scale of 3

    // A point `gap` pixels straight below the edge of the lowest cell of piece k.
    hf::Vec3 BelowLowestCell(int k, float gap) {
        const hf::Object& group = Group(k);
        hf::Vec3 lowest = group.Child(0)->WorldPosition();
        for (int i = 1; i < group.ChildCount(); ++i)
            if (group.Child(i)->WorldPosition().y < lowest.y)
                lowest = group.Child(i)->WorldPosition();
        const float halfCell = LayoutShown(*engine_).lattice.stepX * group.LocalScale().x;
        const float pixelsPerUnit = ScreenOf({0, 1, 0}).y - ScreenOf({0, 0, 0}).y;
        return {lowest.x, lowest.y - halfCell - gap / pixelsPerUnit, 0};
    }
};

TEST_F(PlayTrayReach, ATouchWithinReachOfATrayPieceLiftsItAndOneBeyondLiftsNothing) {
    fingerReachPixels_ = kReach;
    StartFixtureRested();
    for (int k = 0; k < PieceCount(); ++k) {
        SCOPED_TRACE("piece " + std::to_string(k));
        EXPECT_EQ(PieceLiftedAt(BelowLowestCell(k, kReach * 0.8f)), k);
        EXPECT_NE(PieceLiftedAt(BelowLowestCell(k, kReach * 1.3f)), k);
    }
}

TEST_F(PlayTrayReach, WithoutAReachOnlyTheCellTakesTheTouch) {
    StartFixtureRested();
    for (int k = 0; k < PieceCount(); ++k)
        EXPECT_EQ(PieceLiftedAt(BelowLowestCell(k, kReach * 0.5f)), -1) << "piece " << k;
}

TEST_F(PlayTrayReach, APlacedPieceTakesOnlyTouchesOnItsCells) {
    fingerReachPixels_ = kReach;
    StartFixtureRested();
    const int inTray = PieceCount() - 1;
    PlaceAllBut(PieceCount(), inTray);
    for (int k = 0; k < inTray; ++k)
        EXPECT_NE(PieceLiftedAt(BelowLowestCell(k, kReach * 0.5f)), k) << "placed piece " << k;
    EXPECT_EQ(PieceLiftedAt(BelowLowestCell(inTray, kReach * 0.5f)), inTray);
}

}  // namespace
}  // namespace game::test
