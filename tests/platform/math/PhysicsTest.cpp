/*
 * Casts rays at box colliders in a running engine's scene and checks which object is hit, how far
 * away and where. Each test starts from a nearly empty scene, places boxes through Box and mostly
 * looks along +z through HitAlongZ, which reduces the answer to a name. Boxes are one unit wide
 * unless resized, so one centred at z 5 is entered at 4.5.
 */
#include "../EngineFixture.h"

namespace hf::test {
namespace {

class PhysicsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The scene has to be written before Start loads it by name.
        WriteScene("Empty", "object Root\n");
        Start("Empty");
    }
    Scene& CurrentScene() { return engine_->CurrentScene(); }

    Object* Box(const std::string& name, Vec3 position, Object* parent = nullptr) {
        Object* o = CurrentScene().CreateObject(name, parent);
        o->SetLocalPosition(position);
        o->AddCollider();
        return o;
    }
    // Name of the object hit along +z from `origin`, "" on a miss.
    std::string HitAlongZ(Vec3 origin, float maxDistance = 100, unsigned mask = ~0u) {
        RaycastHit hit;
        // The hit is read only after a cast that succeeded; a miss returns before touching its
        // object.
        if (!Raycast(CurrentScene(), {origin, {0, 0, 1}}, maxDistance, hit, mask)) return "";
        return hit.object->Name();
    }
};

TEST_F(PhysicsTest, NearestBoxIsHitWithItsDistanceAndPoint) {
    Box("far", {0, 0, 15});
    // Spans x from -0.1 to 0.9: a ray at x 0 meets it, while one at -0.3 passes beside it and
    // reaches the middle box.
    Box("near", {0.4f, 0, 5});
    Box("middle", {0, 0, 10});
    RaycastHit hit;
    ASSERT_TRUE(Raycast(CurrentScene(), {{0, 0, 0}, {0, 0, 1}}, 100, hit));
    EXPECT_EQ(hit.object->Name(), "near");
    EXPECT_FLOAT_EQ(hit.distance, 4.5f);
    EXPECT_FLOAT_EQ(hit.point.z, 4.5f);
    EXPECT_EQ(HitAlongZ({-0.3f, 0, 0}), "middle") << "beside the near box";
    EXPECT_EQ(HitAlongZ({0, 2, 0}), "");
}

// Side by side at one depth, overlapping boxes share the overlap by their centres.
TEST_F(PhysicsTest, AtOneDepthTheBoxWhoseCentreIsNearestTheRayWins) {
    // Left covers x -1 to 1 and right 0.5 to 2.5, so they overlap from 0.5 to 1. The centres are
    // equally far at 0.75, hence left at 0.7 and right at 0.8.
    Box("left", {0, 0, 5})->GetCollider()->size = {2, 1, 1};
    Box("right", {1.5f, 0, 5})->GetCollider()->size = {2, 1, 1};
    Box("behind", {0.7f, 0, 5.2f})->GetCollider()->size = {4, 4, 1};
    EXPECT_EQ(HitAlongZ({0.7f, 0, 0}), "left") << "depth first: the box behind is centred here";
    EXPECT_EQ(HitAlongZ({0.8f, 0, 0}), "right") << "nearer the right centre, though later";
    EXPECT_EQ(HitAlongZ({-0.9f, 0, 0}), "left");
    // The twin matches right in place and size, so neither depth nor centre can decide between
    // them, and the one created first wins.
    Box("twin", {1.5f, 0, 5})->GetCollider()->size = {2, 1, 1};
    EXPECT_EQ(HitAlongZ({1.5f, 0, 0}), "right") << "an equal tie goes to scene order";
}

TEST_F(PhysicsTest, MaxDistanceLimitsTheReach) {
    Box("box", {0, 0, 5});
    // The near face is at 4.5, just out of reach at 4.4 and within it at 4.6. The limit applies to
    // the face, not to the box's centre.
    EXPECT_EQ(HitAlongZ({0, 0, 0}, 4.4f), "");
    EXPECT_EQ(HitAlongZ({0, 0, 0}, 4.6f), "box");
    EXPECT_EQ(HitAlongZ({0, 0, 0}, 0), "");
    RaycastHit hit;
    EXPECT_FALSE(Raycast(CurrentScene(), {{0, 0, 0}, {0, 0, -1}}, 100, hit)) << "box behind";
}

TEST_F(PhysicsTest, InactiveAndMaskedObjectsAreSkipped) {
    Object* hidden = Box("hidden", {0, 0, 3});
    hidden->SetActive(false);
    Object* group = CurrentScene().CreateObject("group");
    // This box is active itself; only its parent is switched off, which must be enough to hide it.
    Box("underHidden", {0, 0, 4}, group);
    group->SetActive(false);
    Box("otherLayer", {0, 0, 5})->SetLayer(5);
    Box("visible", {0, 0, 6});
    EXPECT_EQ(HitAlongZ({0, 0, 0}), "otherLayer");
    // The mask has one bit per layer: with bit 5 cleared the ray passes through the box on layer 5
    // and hits the one behind.
    EXPECT_EQ(HitAlongZ({0, 0, 0}, 100, ~(1u << 5)), "visible");
    EXPECT_EQ(HitAlongZ({0, 0, 0}, 100, 1u << 5), "otherLayer");
    EXPECT_EQ(HitAlongZ({0, 0, 0}, 100, 0), "");
    group->SetActive(true);
    EXPECT_EQ(HitAlongZ({0, 0, 0}), "underHidden");
}

// The parent turns the child's long local y axis onto world x and doubles it.
TEST_F(PhysicsTest, BoxFollowsItsParentsRotationAndScale) {
    Object* parent = CurrentScene().CreateObject("parent");
    parent->SetLocalPosition({0, 0, 10});
    parent->SetLocalEuler(0, 0, 90);
    parent->SetLocalScale({2, 2, 2});
    Object* bar = Box("bar", {0, 0, 0}, parent);
    bar->GetCollider()->size = {1, 4, 1};  // world: 8 wide in x, 2 in y and z
    // The bar reaches 4 to each side in x, so 3.5 hits, but only 1 in y, so 1.5 misses. Without
    // the parent's turn it would be the other way round.
    EXPECT_EQ(HitAlongZ({3.5f, 0, 0}), "bar");
    EXPECT_EQ(HitAlongZ({0, 1.5f, 0}), "");
    RaycastHit hit;
    ASSERT_TRUE(Raycast(CurrentScene(), {{20, 0, 10}, {-1, 0, 0}}, 100, hit));
    // From x 20 to the bar's end at x 4 is 16. Measured in the bar's own space, which the parent
    // scales by 2, it would come out as 8.
    EXPECT_NEAR(hit.distance, 16, 1e-4f) << "distance in world units";
    EXPECT_NEAR(hit.point.x, 4, 1e-4f);
}

TEST_F(PhysicsTest, ColliderCentreShiftsTheBox) {
    // Only the box moves, to y 2.5 to 3.5, while the object stays at y 0. A ray through the
    // object's own position therefore misses.
    Box("shifted", {0, 0, 5})->GetCollider()->center = {0, 3, 0};
    EXPECT_EQ(HitAlongZ({0, 0, 0}), "");
    EXPECT_EQ(HitAlongZ({0, 3, 0}), "shifted");
}

TEST_F(PhysicsTest, RayFromInsideABoxOrThroughAFlattenedOneHitsWhatLiesBeyond) {
    Box("around", {0, 0, 0})->GetCollider()->size = {4, 4, 4};
    // A scale of 0 in y leaves the box without height and its transform without an inverse, so it
    // must be passed over rather than divided by.
    Box("flat", {0, 0, 4})->SetLocalScale({1, 0, 1});
    Box("beyond", {0, 0, 8});
    EXPECT_EQ(HitAlongZ({0, 0, 0}), "beyond");
}

TEST_F(PhysicsTest, DirectionNeedNotBeUnitLength) {
    Box("box", {0, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(Raycast(CurrentScene(), {{0, 0, 0}, {0, 0, 3}}, 100, hit));
    // Distances are in world units, not multiples of the direction: with a length of 3 those would
    // give 1.5. A direction of zero length hits nothing.
    EXPECT_FLOAT_EQ(hit.distance, 4.5f);
    EXPECT_FALSE(Raycast(CurrentScene(), {{0, 0, 0}, {0, 0, 0}}, 100, hit));
}

}  // namespace
}  // namespace hf::test
