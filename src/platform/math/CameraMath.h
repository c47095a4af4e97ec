// Camera projections. Screen points are pixels with the origin at the bottom
// left, y up; a camera looks along its object's +z axis, y up.
#pragma once

#include "platform/math/Math.h"

namespace hf {

class Object;
struct Camera;

struct ScreenSize {
    int width = 0, height = 0;
};

// A camera with its transform taken once, for projecting many points a frame.
class CameraView {
public:
    CameraView(const Object& camera, ScreenSize screen);
    // Screen point (x, y) of a world point, and its depth along the view axis in z.
    Vec3 WorldToScreen(Vec3 world) const;
    // Screen pixels per world unit at `depth` along the view axis.
    float PixelsPerUnit(float depth) const;

private:
    Vec2 HalfAt(float depth) const;  // half the view's width and height at `depth`

    Vec3 position_;
    Quat inverseRotation_;
    bool orthographic_;
    Vec2 half_;
    Vec2 screenHalf_;
};

// World point seen at screen point (x, y) at distance `depth` along the view axis.
Vec3 ScreenToWorldPoint(const Object& camera, ScreenSize screen, Vec3 screenPointAndDepth);
// Screen point (x, y) of a world point, and its depth along the view axis in z.
Vec3 WorldToScreenPoint(const Object& camera, ScreenSize screen, Vec3 world);
// The ray from the camera through a screen point.
Ray ScreenPointToRay(const Object& camera, ScreenSize screen, Vec2 point);

}  // namespace hf
