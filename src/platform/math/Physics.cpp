#include "platform/math/Physics.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/scene/Scene.h"

namespace hf {

namespace {

bool CanBeHit(const Object& o, unsigned layerMask) {
    if (!o.GetCollider() || o.Layer() < 0 || o.Layer() > 31) return false;
    return (layerMask >> static_cast<unsigned>(o.Layer())) & 1u;
}

// An object flattened to zero scale on some axis through its parents has no volume to hit.
bool IsCollapsed(const Object& o) {
    for (const Object* at = &o; at; at = at->Parent()) {
        Vec3 s = at->LocalScale();
        if (s.x == 0 || s.y == 0 || s.z == 0) return true;
    }
    return false;
}

// Narrows [tNear, tFar] to where origin + t * dir lies within [lo, hi] on one axis.
bool ClipSlab(float origin, float dir, float lo, float hi, float& tNear, float& tFar) {
    if (dir == 0) return origin >= lo && origin <= hi;
    float t1 = (lo - origin) / dir, t2 = (hi - origin) / dir;
    tNear = std::max(tNear, std::min(t1, t2));
    tFar = std::min(tFar, std::max(t1, t2));
    return tNear <= tFar;
}

// Distance along the world ray to the entry point of the object's box, if within maxDistance.
// The object's transform is affine, so the ray parameter is the same in local space.
bool HitBox(const Object& o, const Ray& ray, float maxDistance, float& distance) {
    const BoxCollider& box = *o.GetCollider();
    Vec3 origin = o.InverseTransformPoint(ray.origin);
    Vec3 dir = o.InverseTransformPoint(ray.origin + ray.direction) - origin;
    Vec3 half{std::fabs(box.size.x) * 0.5f, std::fabs(box.size.y) * 0.5f,
              std::fabs(box.size.z) * 0.5f};
    Vec3 lo = box.center - half, hi = box.center + half;
    float tNear = 0, tFar = maxDistance;
    bool hit = ClipSlab(origin.x, dir.x, lo.x, hi.x, tNear, tFar) &&
               ClipSlab(origin.y, dir.y, lo.y, hi.y, tNear, tFar) &&
               ClipSlab(origin.z, dir.z, lo.z, hi.z, tNear, tFar);
    // A ray that starts inside a box does not hit it.
    if (!hit || tNear <= 0) return false;
    distance = tNear;
    return true;
}

// Hits closer together than this along the ray are at one depth.
constexpr float kSameDepth = 1e-4f;

// The square of how far the collider's centre lies from the (unit) ray.
float CentreOffRay(const Object& o, const Ray& ray) {
    Vec3 toCentre = o.TransformPoint(o.GetCollider()->center) - ray.origin;
    Vec3 across = toCentre - ray.direction * Dot(toCentre, ray.direction);
    return Dot(across, across);
}

struct Candidate {
    Object* object;
    float distance;
};

// Every box the ray hits within maxDistance; returns the least distance among them.
float CollectHits(const std::vector<Object*>& objects, const Ray& unit, float maxDistance,
                  unsigned layerMask, std::vector<Candidate>& hits) {
    hits.clear();
    float nearest = maxDistance;
    for (Object* o : objects) {
        float distance = 0;
        if (!CanBeHit(*o, layerMask) || IsCollapsed(*o)) continue;
        if (!HitBox(*o, unit, maxDistance, distance)) continue;
        hits.push_back({o, distance});
        nearest = std::min(nearest, distance);
    }
    return nearest;
}

// Of the hits at the nearest depth, the first of those centred nearest the ray.
const Candidate* NearestCentred(const std::vector<Candidate>& hits, float nearest,
                                const Ray& unit) {
    const Candidate* best = nullptr;
    float bestOff = 0;
    for (const Candidate& c : hits) {
        if (c.distance > nearest + kSameDepth) continue;
        float off = CentreOffRay(*c.object, unit);
        if (best && off >= bestOff) continue;
        best = &c;
        bestOff = off;
    }
    return best;
}

}  // namespace

bool Raycast(const Scene& scene, const Ray& ray, float maxDistance, RaycastHit& hit,
             unsigned layerMask) {
    float len = ray.direction.Length();
    if (!(len > 0) || !(maxDistance > 0)) return false;
    Ray unit{ray.origin, ray.direction * (1.0f / len)};
    thread_local std::vector<Object*> objects;
    thread_local std::vector<Candidate> hits;
    scene.CollectActive(objects);
    const float nearest = CollectHits(objects, unit, maxDistance, layerMask, hits);
    const Candidate* best = NearestCentred(hits, nearest, unit);
    if (!best) return false;
    hit = RaycastHit{best->object, best->distance, unit.origin + unit.direction * best->distance};
    return true;
}

}  // namespace hf
