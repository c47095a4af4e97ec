#include "platform/render/PolylineStroke.h"

#include <algorithm>
#include <cmath>

namespace hf {

namespace {

Vec2 Normalised(Vec2 v) {
    float length = std::hypot(v.x, v.y);
    return length > 0 ? Vec2{v.x / length, v.y / length} : Vec2{};
}

Vec2 Perpendicular(Vec2 d) { return {-d.y, d.x}; }

// The offset from a polyline's point to its edge on the left: half the width
// along the mitred normal of the segments before (`in`) and after (`out`).
Vec2 MiterOffset(Vec2 in, Vec2 out, float halfWidth) {
    Vec2 n = Normalised(
        {Perpendicular(in).x + Perpendicular(out).x, Perpendicular(in).y + Perpendicular(out).y});
    float cosine = n.x * Perpendicular(out).x + n.y * Perpendicular(out).y;
    float length = halfWidth / std::max(cosine, 0.5f);  // sharp turns are cut at twice the width
    return {n.x * length, n.y * length};
}

}  // namespace

void StrokePolyline(const std::vector<Vec2>& p, float width, std::vector<Vec2>& edges) {
    edges.clear();
    float half = width * 0.5f;
    Vec2 in{};
    for (size_t i = 0; i < p.size(); ++i) {
        Vec2 out = i + 1 < p.size() ? Normalised({p[i + 1].x - p[i].x, p[i + 1].y - p[i].y}) : in;
        if (i + 1 < p.size() && out.x == 0 && out.y == 0) continue;  // a repeated point
        Vec2 offset = MiterOffset(i == 0 ? out : in, out, half);
        edges.push_back({p[i].x + offset.x, p[i].y + offset.y});
        edges.push_back({p[i].x - offset.x, p[i].y - offset.y});
        in = out;
    }
}

}  // namespace hf
