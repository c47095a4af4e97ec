// The landing ghost on the fixture board: it shows a held piece's cells where
// a release keeps it, nowhere else, and leaves the release as it was.
#include "PlayFixture.h"

namespace game::test {
namespace {

using Kind = hf::InputEvent::Kind;

class PlayLandingGhost : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        StartFixtureRested();
    }
    // The world points of the ghost cells shown.
    std::vector<hf::Vec3> Ghost() {
        std::vector<hf::Vec3> shown;
        const hf::Object& ghost = At("LandingGhost");
        for (int i = 0; i < ghost.ChildCount(); ++i)
            if (ghost.Child(i)->ActiveSelf()) shown.push_back(ghost.Child(i)->WorldPosition());
        return shown;
    }
    std::vector<hf::Vec3> CellsOf(int k) {
        std::vector<hf::Vec3> cells;
        for (int i = 0; i < Group(k).ChildCount(); ++i)
            cells.push_back(Group(k).Child(i)->WorldPosition());
        return cells;
    }
};

// Held a little off a free place, the ghost stands on the cells the release then takes.
TEST_F(PlayLandingGhost, ShowsTheCellsAReleaseTakes) {
    const hf::Vec3 off{0.25f, 0.3f, 0};
    const hf::Vec3 finger = PickAndHoldAt(0, CellCentre(5, 3) + off);
    const std::vector<hf::Vec3> ghost = Ghost();
    EXPECT_TRUE(Near(Group(0).WorldPosition(), {finger.x, finger.y + 2, -1}, 1e-3f))
        << "the piece stays above the finger";
    ReleaseAt(finger);
    ASSERT_EQ(Group(0).LocalScale().x, 1) << "placed";
    const std::vector<hf::Vec3> placed = CellsOf(0);
    ASSERT_EQ(ghost.size(), placed.size());
    for (size_t i = 0; i < ghost.size(); ++i) {
        EXPECT_NEAR(ghost[i].x, placed[i].x, 1e-5f) << i;
        EXPECT_NEAR(ghost[i].y, placed[i].y, 1e-5f) << i;
    }
    EXPECT_TRUE(Ghost().empty()) << "gone once the piece is let go";
}

// A release that keeps the piece nowhere on the board shows no ghost.
TEST_F(PlayLandingGhost, NoGhostWhereTheReleaseRefusesTheBoard) {
    DragToSolution(1);
    const struct {
        const char* why;
        hf::Vec3 at;
    } cases[] = {{"on piece 1", CellCentre(7, 3)},
                 {"between two cells of a row", CellCentre(5, 3) + hf::Vec3{0.7f, 0, 0}},
                 {"off the board", CellCentre(12, 3)},
                 {"below the tray line", {-2, -3, 0}}};
    for (const auto& c : cases) {
        const hf::Vec3 finger = PickAndHoldAt(0, c.at);
        EXPECT_TRUE(Ghost().empty()) << c.why;
        ReleaseAt(finger);
        EXPECT_NE(Group(0).LocalScale().x, 1) << c.why;
    }
}

TEST_F(PlayLandingGhost, WearsTheFadedColourOfTheHeldPiece) {
    const hf::Vec3 finger = PickAndHoldAt(2, CellCentre(5, 13));
    const hf::Object& cell = *At("LandingGhost").Child(0);
    ASSERT_TRUE(cell.ActiveSelf());
    EXPECT_EQ(cell.GetSprite()->sprite->Path(), "SpriteCubes/Hex/cube_3");
    EXPECT_LT(cell.GetSprite()->color.a, 1);
    ReleaseAt(finger);
}

}  // namespace
}  // namespace game::test
