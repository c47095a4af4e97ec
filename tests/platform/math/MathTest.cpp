#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "platform/math/Math.h"
#include "support/ExpectNear.h"

namespace {

using hf::Quat;
using hf::Vec3;
using hf::test::ExpectNear;

// Same rotation: q and -q are equal rotations.
void ExpectSameRotation(Quat a, Quat b) {
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    EXPECT_NEAR(std::fabs(dot), 1.0f, 1e-5f);
}

TEST(QuatTest, RotatesAxesByEachEulerAngle) {
    struct Case {
        Vec3 euler, in, out;
    } cases[] = {
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},   {{90, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},   {{0, 0, -90}, {0, 1, 0}, {1, 0, 0}},
        {{0, 180, 0}, {1, 0, 0}, {-1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        ExpectNear(Quat::Euler(c.euler.x, c.euler.y, c.euler.z).Rotate(c.in), c.out);
    }
}

TEST(QuatTest, EulerAppliesZThenXThenY) {
    Quat q = Quat::Euler(30, 50, 70);
    Quat composed = Quat::Euler(0, 50, 0) * Quat::Euler(30, 0, 0) * Quat::Euler(0, 0, 70);
    ExpectSameRotation(q, composed);
    // z first: x axis turns to y; then x: y turns to z; then y: z turns to x.
    ExpectNear(Quat::Euler(90, 90, 90).Rotate({1, 0, 0}), {1, 0, 0});
}

TEST(QuatTest, ProductRotatesByRightThenLeft) {
    Quat a = Quat::Euler(0, 0, 90), b = Quat::Euler(90, 0, 0);
    Vec3 v{0.3f, -1.2f, 2.5f};
    ExpectNear((a * b).Rotate(v), a.Rotate(b.Rotate(v)));
    ExpectNear(a.Inverse().Rotate(a.Rotate(v)), v);
}

TEST(QuatTest, EulerRoundTripsInZeroTo360) {
    const Vec3 angles[] = {{0, 0, 0},    {10, 20, 30},  {45, 135, 270}, {300, 10, 359},
                           {80, 200, 5}, {280, 0, 180}, {0, 0, 270},    {89.5f, 30, 40}};
    for (Vec3 e : angles) {
        SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
        ExpectNear(Quat::Euler(e.x, e.y, e.z).ToEuler(), e, 2e-3f);
    }
}

TEST(QuatTest, EulerOfNegativeAnglesReadsBackWrapped) {
    ExpectNear(Quat::Euler(-30, -45, -90).ToEuler(), {330, 315, 270}, 2e-3f);
}

// Straight up or down the y and z turns share an axis: any reading must give the same rotation.
TEST(QuatTest, EulerAtRightAngleInXGivesTheSameRotation) {
    for (float x : {90.0f, -90.0f}) {
        Quat q = Quat::Euler(x, 40, 25);
        Vec3 e = q.ToEuler();
        ExpectSameRotation(Quat::Euler(e.x, e.y, e.z), q);
    }
}

// A turning object accumulates small z steps, each applied after its current rotation.
TEST(QuatTest, SmallZStepsAddUpToMinus90After45Seconds) {
    struct Case {
        float dt;
        int frames;
    } cases[] = {{1.0f / 60, 2700}, {1.0f / 30, 1350}, {0.25f, 180}, {0.1f, 450}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dt);
        Quat q;
        for (int i = 0; i < c.frames; ++i) q = q * Quat::Euler(0, 0, -2 * c.dt);
        ExpectNear(q.ToEuler(), {0, 0, 270}, 0.05f);
    }
}

TEST(MoveTowardsTest, StepsByAtMostTheDistanceAndNeverPasses) {
    ExpectNear(hf::MoveTowards({0, 0, 0}, {3, 4, 0}, 1), {0.6f, 0.8f, 0});
    ExpectNear(hf::MoveTowards({0, 0, 0}, {3, 4, 0}, 5), {3, 4, 0});
    ExpectNear(hf::MoveTowards({0, 0, 0}, {3, 4, 0}, 50), {3, 4, 0});
    ExpectNear(hf::MoveTowards({1, 1, 1}, {1, 1, 1}, 0), {1, 1, 1});
}

// Where a cast is defined the result is the cast's; everywhere else the nearer end of int.
TEST(TruncateToIntTest, TruncatesTowardZeroAndSaturatesOutsideInt) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const std::pair<float, int> cases[] = {
        {-0.5f, 0},
        {1.9f, 1},
        {-1.9f, -1},
        {2147483520.0f, 2147483520},  // the largest float below 2^31
        {-2147483648.0f, INT_MIN},
        {2147483648.0f, INT_MAX},
        {1e12f, INT_MAX},
        {-1e12f, INT_MIN},
        {kInf, INT_MAX},
        {-kInf, INT_MIN},
        {std::numeric_limits<float>::quiet_NaN(), INT_MIN},
    };
    for (auto [value, truncated] : cases) EXPECT_EQ(hf::TruncateToInt(value), truncated) << value;
}

}  // namespace
