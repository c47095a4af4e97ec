// The browser's projective texture weights give, pixel by pixel, the map the
// desktop draws a perspective sprite with (QuadMap): a point the desktop puts
// at (u, v) of the image is shaded there by the triangles WebGL draws.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/QuadMap.h"
#include "platform/web/QuadProjection.h"

namespace hf {
namespace {

float Cross(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// (u, v) where a rasteriser, interpolating (s q, t q, q) over the triangles
// (0, 1, 2) and (0, 2, 3) and dividing, shades point p; t counts from the top.
Vec2 ShadedAt(const Vec2 (&c)[4], const std::array<float, 4>& q, Vec2 p) {
    const float s[4] = {0, 1, 1, 0}, t[4] = {1, 1, 0, 0};
    for (const auto& tri : {std::array<int, 3>{0, 1, 2}, std::array<int, 3>{0, 2, 3}}) {
        Vec2 a = c[tri[0]], b = c[tri[1]], d = c[tri[2]];
        float area = Cross(a, b, d);
        float w[3] = {Cross(b, d, p) / area, Cross(d, a, p) / area, Cross(a, b, p) / area};
        if (w[0] < -1e-4f || w[1] < -1e-4f || w[2] < -1e-4f) continue;
        float sq = 0, tq = 0, qq = 0;
        for (int k = 0; k < 3; ++k) {
            sq += w[k] * s[tri[k]] * q[tri[k]];
            tq += w[k] * t[tri[k]] * q[tri[k]];
            qq += w[k] * q[tri[k]];
        }
        return {sq / qq, 1 - tq / qq};
    }
    return {NAN, NAN};
}

TEST(QuadProjectionTest, MatchesTheDesktopsProjectiveMap) {
    const Vec2 quads[][4] = {
        {{100, 100}, {300, 100}, {300, 250}, {100, 250}},  // upright
        {{80, 60}, {420, 90}, {330, 300}, {140, 280}},     // seen in perspective
        {{0, 0}, {500, 0}, {360, 200}, {140, 200}},        // a floor going away
    };
    for (const auto& quad : quads) {
        QuadMap map(quad);
        std::array<float, 4> q = ProjectiveWeights(quad);
        for (float u : {0.1f, 0.35f, 0.5f, 0.8f})
            for (float v : {0.15f, 0.5f, 0.9f}) {
                Vec2 shaded = ShadedAt(quad, q, map.At(u, v));
                EXPECT_NEAR(shaded.x, u, 1e-3f) << "u " << u << " v " << v;
                EXPECT_NEAR(shaded.y, v, 1e-3f) << "u " << u << " v " << v;
            }
    }
}

TEST(QuadProjectionTest, FoldedOrFlatQuadsAreDrawnAffine) {
    const Vec2 flat[4] = {{0, 0}, {10, 0}, {20, 0}, {30, 0}};
    const Vec2 folded[4] = {{0, 0}, {10, 10}, {10, 0}, {0, 10}};  // a bow tie
    for (const auto* quad : {&flat, &folded})
        EXPECT_EQ(ProjectiveWeights(*quad), (std::array<float, 4>{1, 1, 1, 1}));
}

}  // namespace
}  // namespace hf
