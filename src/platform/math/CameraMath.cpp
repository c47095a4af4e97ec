#include "platform/math/CameraMath.h"

#include <algorithm>

#include "platform/scene/Object.h"

namespace hf {

namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

// Half the view's width and height at distance `depth` along the view axis.
Vec2 HalfExtents(const Camera& cam, ScreenSize screen, float depth) {
    float width = static_cast<float>(std::max(screen.width, 1));
    float height = static_cast<float>(std::max(screen.height, 1));
    float halfHeight = cam.orthographic ? cam.orthographicSize
                                        : std::tan(cam.fieldOfView * 0.5f * kDegToRad) * depth;
    return {halfHeight * width / height, halfHeight};
}

// A camera object without a camera component projects as a default camera.
const Camera& CameraOf(const Object& object) {
    static const Camera fallback;
    const Camera* cam = object.GetCamera();
    return cam ? *cam : fallback;
}

Vec2 ToViewport(ScreenSize screen, float x, float y) {
    return {x / static_cast<float>(std::max(screen.width, 1)) * 2.0f - 1.0f,
            y / static_cast<float>(std::max(screen.height, 1)) * 2.0f - 1.0f};
}

}  // namespace

Vec3 ScreenToWorldPoint(const Object& camera, ScreenSize screen, Vec3 screenPointAndDepth) {
    float depth = screenPointAndDepth.z;
    Vec2 half = HalfExtents(CameraOf(camera), screen, depth);
    Vec2 v = ToViewport(screen, screenPointAndDepth.x, screenPointAndDepth.y);
    Vec3 local{v.x * half.x, v.y * half.y, depth};
    return camera.WorldPosition() + camera.WorldRotation().Rotate(local);
}

// A perspective view's extents grow with depth: they are kept at depth 1.
CameraView::CameraView(const Object& camera, ScreenSize screen)
    : position_(camera.WorldPosition()),
      inverseRotation_(camera.WorldRotation().Inverse()),
      orthographic_(CameraOf(camera).orthographic),
      half_(HalfExtents(CameraOf(camera), screen, 1)),
      screenHalf_{screen.width * 0.5f, screen.height * 0.5f} {}

Vec2 CameraView::HalfAt(float depth) const {
    return orthographic_ ? half_ : Vec2{half_.x * depth, half_.y * depth};
}

// A point in the camera's own plane (depth 0) of a perspective camera maps to the screen centre.
Vec3 CameraView::WorldToScreen(Vec3 world) const {
    Vec3 local = inverseRotation_.Rotate(world - position_);
    Vec2 half = HalfAt(local.z);
    Vec2 v{0, 0};
    if (half.x != 0 && half.y != 0) v = {local.x / half.x, local.y / half.y};
    return {(v.x + 1.0f) * screenHalf_.x, (v.y + 1.0f) * screenHalf_.y, local.z};
}

float CameraView::PixelsPerUnit(float depth) const {
    float halfHeight = HalfAt(depth).y;
    return halfHeight > 0 ? screenHalf_.y / halfHeight : 0;
}

Vec3 WorldToScreenPoint(const Object& camera, ScreenSize screen, Vec3 world) {
    return CameraView(camera, screen).WorldToScreen(world);
}

// The ray starts on the near plane; an orthographic camera's rays are all parallel.
Ray ScreenPointToRay(const Object& camera, ScreenSize screen, Vec2 point) {
    const Camera& cam = CameraOf(camera);
    Vec3 forward = camera.WorldRotation().Rotate({0, 0, 1});
    if (cam.orthographic)
        return {ScreenToWorldPoint(camera, screen, {point.x, point.y, cam.nearClip}), forward};
    Vec3 eye = camera.WorldPosition();
    Vec3 step = ScreenToWorldPoint(camera, screen, {point.x, point.y, 1.0f}) - eye;
    return {eye + step * cam.nearClip, step * (1.0f / step.Length())};
}

}  // namespace hf
