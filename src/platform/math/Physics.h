// Ray casts against box colliders of objects active in hierarchy.
#pragma once

#include "platform/math/Math.h"

namespace hf {

class Object;
class Scene;

struct RaycastHit {
    Object* object = nullptr;  // owner of the hit collider
    float distance = 0;
    Vec3 point;
};

// Nearest hit along `ray` within `maxDistance` on the layers of `layerMask`.
// Among boxes hit at one depth (within 0.0001 units) the one whose centre
// lies nearest the ray wins, so boxes that overlap side by side share their
// overlap by their centres; equal ties go to the first in scene order.
// A box that contains the ray's origin, or is scaled to zero, is not hit.
bool Raycast(const Scene& scene, const Ray& ray, float maxDistance, RaycastHit& hit,
             unsigned layerMask = ~0u);

}  // namespace hf
