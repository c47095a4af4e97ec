/*
 * Checks the conversions between screen points, world points and rays for orthographic and
 * perspective cameras. Screen points are in pixels from the bottom left corner, and their z is the
 * distance ahead of the camera in world units. Fixed cases pin down the scale and the axes. The
 * later tests then use one conversion to check another under rigs that are turned, moved and
 * scaled, where an error in the camera's world transform would show.
 */
#include <gtest/gtest.h>

#include "platform/math/CameraMath.h"
#include "platform/scene/Object.h"
#include "support/ExpectNear.h"

namespace {

using hf::Object;
using hf::Quat;
using hf::ScreenSize;
using hf::Vec2;
using hf::Vec3;
using hf::test::ExpectNear;

constexpr ScreenSize kPhone{1080, 2340};

// The result is zero when the two vectors are parallel, which the ray test uses to tell whether a
// point lies on a ray's line.
Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// A camera under a turned, moved and scaled rig: the camera's own transform is not its world one.
struct Rig {
    Object rig{"rig"};
    Object* cam = new Object("cam");

    Rig(bool orthographic, Vec3 rigPosition, Vec3 rigEuler, Vec3 camPosition, Vec3 camEuler) {
        rig.SetLocalPosition(rigPosition);
        rig.SetLocalEuler(rigEuler.x, rigEuler.y, rigEuler.z);
        rig.SetLocalScale({2, 2, 2});
        cam->SetParent(&rig);
        cam->SetLocalPosition(camPosition);
        cam->SetLocalEuler(camEuler.x, camEuler.y, camEuler.z);
        hf::Camera& c = cam->AddCamera();
        // Both the size and the field of view are set below, whichever projection is chosen, so
        // one rig type serves both kinds of camera.
        c.orthographic = orthographic;
        c.orthographicSize = 13.5f;
        c.fieldOfView = 48;
    }
};

TEST(CameraTest, OrthographicViewSpansItsSizeAndTheScreenAspect) {
    Object cam("cam");
    cam.SetLocalPosition({0, 0, -10});
    cam.AddCamera().orthographicSize = 13.5f;
    const float halfWidth = 6.230769f;  // 13.5 high by the phone's 1080 : 2340
    // The camera stands at z -10 and looks along +z, so a depth of 8.95 lands at -10 + 8.95 =
    // -1.05. The size of 13.5 is half the view's height: the bottom edge is at y -13.5 and the top
    // at 13.5.
    struct Case {
        Vec3 screen, world;
    } cases[] = {
        {{540, 1170, 8.95f}, {0, 0, -1.05f}},    {{540, 1170, 10}, {0, 0, 0}},
        {{0, 0, 10}, {-halfWidth, -13.5f, 0}},   {{1080, 2340, 10}, {halfWidth, 13.5f, 0}},
        {{1080, 0, 2}, {halfWidth, -13.5f, -8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "," << c.screen.y << "," << c.screen.z);
        ExpectNear(hf::ScreenToWorldPoint(cam, kPhone, c.screen), c.world);
    }
}

// 90 degrees from the top edge to the bottom one: at depth d the view is 2d high, and
// d wide on a screen half as wide as high.
TEST(CameraTest, PerspectiveViewWidensWithDepthByTheVerticalFieldOfView) {
    Object cam("cam");
    hf::Camera& c = cam.AddCamera();
    c.orthographic = false;
    c.fieldOfView = 90;
    ExpectNear(hf::ScreenToWorldPoint(cam, {1000, 2000}, {500, 1000, 20}), {0, 0, 20});
    ExpectNear(hf::ScreenToWorldPoint(cam, {1000, 2000}, {500, 2000, 20}), {0, 20, 20});
    ExpectNear(hf::ScreenToWorldPoint(cam, {1000, 2000}, {0, 1000, 20}), {-10, 0, 20});
    // At depth 5 the half height is 5 and the half width 2.5, so the bottom right corner is 2.5 to
    // the right and 5 down.
    ExpectNear(hf::ScreenToWorldPoint(cam, {1000, 2000}, {1000, 0, 5}), {2.5f, -5, 5});
}

TEST(CameraTest, TurnedCameraLooksAlongItsOwnAxes) {
    Object cam("cam");
    cam.SetLocalPosition({1, 2, 3});
    cam.SetLocalEuler(0, 180, 0);  // looking along world -z: screen right is world -x
    cam.AddCamera().orthographicSize = 5;
    // The right edge is 5 units from the centre, along world -x: 1 - 5 = -4. The pixel row is the
    // middle one, so y stays 2, and depth 4 along -z gives 3 - 4 = -1.
    ExpectNear(hf::ScreenToWorldPoint(cam, {100, 100}, {100, 50, 4}), {-4, 2, -1});
    hf::Ray ray = hf::ScreenPointToRay(cam, {100, 100}, {50, 50});
    ExpectNear(ray.direction, {0, 0, -1});
}

TEST(CameraTest, ScreenAndWorldPointsRoundTripThroughParentedCameras) {
    Rig rigs[] = {
        {true, {0, 0, -10}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {true, {3, -2, 5}, {10, 30, 0}, {1, 1, 1}, {0, 0, 15}},
        {false, {0, 0, -10}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {false, {3, -2, 5}, {0, 45, 20}, {0, 1, -2}, {-15, 0, 5}},
    };
    const Vec3 points[] = {{540, 1170, 10}, {0, 0, 1}, {1080, 2340, 50}, {200.5f, 1900, 3}};
    for (Rig& r : rigs) {
        for (Vec3 p : points) {
            SCOPED_TRACE(testing::Message() << r.cam->GetCamera()->orthographic << " " << p.x);
            Vec3 world = hf::ScreenToWorldPoint(*r.cam, kPhone, p);
            // The comparison includes the depth, so z must come back too. The tolerance is wider
            // than elsewhere because x and y are pixels in the thousands here, where floats are
            // coarser.
            ExpectNear(hf::WorldToScreenPoint(*r.cam, kPhone, world), p, 5e-3f);
        }
    }
}

TEST(CameraTest, RaysStartOnTheNearPlaneAndPassThroughTheScreenPoint) {
    Rig rigs[] = {
        {true, {0, 0, -10}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {false, {0, 0, -10}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {false, {3, -2, 5}, {0, 45, 20}, {0, 1, -2}, {-15, 0, 5}},
    };
    const Vec2 points[] = {{540, 1170}, {0, 0}, {1080, 2340}, {0, 2340}, {333, 777}};
    for (Rig& r : rigs) {
        const hf::Camera& c = *r.cam->GetCamera();
        Vec3 forward = r.cam->WorldRotation().Rotate({0, 0, 1});
        for (Vec2 p : points) {
            SCOPED_TRACE(testing::Message() << c.orthographic << " " << p.x << "," << p.y);
            hf::Ray ray = hf::ScreenPointToRay(*r.cam, kPhone, p);
            // The origin is not the camera's position but the point on the near plane under the
            // pixel, so it differs from pixel to pixel even in perspective.
            ExpectNear(ray.origin, hf::ScreenToWorldPoint(*r.cam, kPhone, {p.x, p.y, c.nearClip}));
            EXPECT_NEAR(ray.direction.Length(), 1, 1e-5f);
            Vec3 far = hf::ScreenToWorldPoint(*r.cam, kPhone, {p.x, p.y, 40});
            // A second point under the same pixel, at depth 40, must lie on the ray's line. The
            // cross product shows that it does, and the dot product that it lies ahead and not
            // behind.
            ExpectNear(Cross(far - ray.origin, ray.direction), {}, 1e-3f);
            EXPECT_GT(Dot(far - ray.origin, ray.direction), 0);
            // Orthographic rays are all parallel to the view direction. In perspective that holds
            // only at the screen's centre, (540, 1170), which is checked after the loop for both
            // kinds.
            if (c.orthographic) ExpectNear(ray.direction, forward, 1e-5f);
        }
        ExpectNear(hf::ScreenPointToRay(*r.cam, kPhone, {540, 1170}).direction, forward, 1e-5f);
    }
}

}  // namespace
