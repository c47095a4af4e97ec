// The decorative behaviours on small scenes of their own: the endless turn,
// the glide to a fixed point with its height test, and the line set-up.
#include <cmath>

#include "../../platform/EngineFixture.h"
#include "game/GameBehaviours.h"
#include "game/effects/MoonToMove.h"
#include "platform/scene/Object.h"
#include "support/ExpectNear.h"

namespace game {
namespace {

using hf::test::ExpectNear;

class EffectsTest : public hf::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterGameBehaviours();
    }
    hf::Object& At(const std::string& path) { return *engine_->CurrentScene().Find(path); }
};

TEST_F(EffectsTest, LightTurnsMinusTwoDegreesASecondAboutItsOwnZ) {
    WriteScene("Turn",
               "object Glow\n  behaviour FinalLightRotate\n"
               "object Tilted rot=90,0,0\n  behaviour FinalLightRotate\n");
    Start("Turn");
    Frames(450, 0.1f);  // 45 s
    EXPECT_NEAR(At("Glow").LocalEuler().z, 270.0f, 0.05f);
    // Applied after the tilt: the object's own z axis stays put, its x axis turns about it.
    hf::Quat tilt = hf::Quat::Euler(90, 0, 0);
    hf::Quat turned = At("Tilted").LocalRotation();
    ExpectNear(turned.Rotate({0, 0, 1}), tilt.Rotate({0, 0, 1}));
    ExpectNear(turned.Rotate({1, 0, 0}), tilt.Rotate({0, -1, 0}), 1e-3f);
}

TEST_F(EffectsTest, MoonGlidesToItsPointOrStepsOnceWhenItStartsBelow) {
    struct Case {
        const char* scene;
        float dt;
        hf::Vec3 afterFirstFrame, atRest;
    };
    const hf::Vec3 target{-1.7f, 6.5f, 1};
    const hf::Vec3 belowStep = hf::MoveTowards({0, 0, 0}, target, 4 * 0.1f);
    const hf::Vec3 parentStep = hf::MoveTowards({0, 10, 0}, target, 4 * 0.1f);
    const Case cases[] = {
        {"object Moon pos=-1.7,10.5,1\n  behaviour MoonToMove\n", 0.25f, {-1.7f, 9.5f, 1}, target},
        {"object Moon\n  behaviour MoonToMove\n", 0.1f, belowStep, belowStep},
        // The height test reads the local position: below the point here, though it starts above.
        {"object Sky pos=0,10,0\n  object Moon\n    behaviour MoonToMove\n", 0.1f, parentStep,
         parentStep},
    };
    for (const Case& c : cases) {
        WriteScene("Glide", c.scene);
        Start("Glide");
        hf::Object& moon = *engine_->CurrentScene().FindByName("Moon");
        Frames(1, c.dt);
        ExpectNear(moon.WorldPosition(), c.afterFirstFrame);
        Frames(3, c.dt);
        ExpectNear(moon.WorldPosition(), c.atRest);
        Frames(10, c.dt);
        ExpectNear(moon.WorldPosition(), c.atRest);
    }
}

TEST_F(EffectsTest, MoonArrivingExactlyAtThePointIsNotFinishedButStays) {
    WriteScene("Glide", "object Moon pos=-1.7,10.5,1\n  behaviour MoonToMove\n");
    Start("Glide");
    Frames(8, 0.25f);
    EXPECT_FALSE(At("Moon").GetBehaviour<MoonToMove>()->StartMoveFlag);
    ExpectNear(At("Moon").WorldPosition(), {-1.7f, 6.5f, 1});
}

TEST_F(EffectsTest, LinesBecomeTwoPointLinesKeepingTheirEndsFromTheScene) {
    std::string scene = "object Frame\n  behaviour DrawLineProc\n";
    for (int k = 0; k < 4; ++k)
        scene += "object DrawLine" + std::to_string(k) +
                 "\n  line points=5 from=" + std::to_string(k) + ",1,0 to=" + std::to_string(k) +
                 ",2,0\n";
    WriteScene("Lines", scene);
    Start("Lines");
    EXPECT_EQ(At("DrawLine0").GetLine()->PointCount(), 5);
    Frames(1);
    for (int k = 0; k < 4; ++k) {
        const hf::LineRenderer& line = *At("DrawLine" + std::to_string(k)).GetLine();
        ASSERT_EQ(line.PointCount(), 2) << k;
        ExpectNear(line.points[0], {static_cast<float>(k), 1, 0});
        ExpectNear(line.points[1], {static_cast<float>(k), 2, 0});
    }
}

TEST_F(EffectsTest, LineSetUpStopsAtTheFirstMissingLine) {
    WriteScene("Lines",
               "object Frame\n  behaviour DrawLineProc\n"
               "object DrawLine0\n  line points=4\n"
               "object DrawLine1\n  line points=4\n"
               "object DrawLine2\n"
               "object DrawLine3\n  line points=4\n");
    Start("Lines");
    Frames(1);
    EXPECT_EQ(At("DrawLine0").GetLine()->PointCount(), 2);
    EXPECT_EQ(At("DrawLine1").GetLine()->PointCount(), 2);
    EXPECT_EQ(At("DrawLine3").GetLine()->PointCount(), 4);
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find("DrawLine2"), std::string::npos);
}

}  // namespace
}  // namespace game
