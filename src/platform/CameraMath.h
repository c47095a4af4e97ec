// Camera projections. Screen points are pixels with the origin at the bottom
// left, y up; a camera looks along its object's +z axis, y up.
#pragma once

#include "platform/Math.h"

namespace hf {

class Object;
struct Camera;

struct ScreenSize {
    int width = 0, height = 0;
};

// World point seen at screen point (x, y) at distance `depth` along the view axis.
Vec3 ScreenToWorldPoint(const Object& camera, ScreenSize screen, Vec3 screenPointAndDepth);
// Screen point (x, y) of a world point, and its depth along the view axis in z.
Vec3 WorldToScreenPoint(const Object& camera, ScreenSize screen, Vec3 world);
// The ray from the camera through a screen point.
Ray ScreenPointToRay(const Object& camera, ScreenSize screen, Vec2 point);

}  // namespace hf
