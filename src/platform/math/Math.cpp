#include "platform/math/Math.h"

namespace hf {

namespace {

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
constexpr double kRadToDeg = 180.0 / 3.14159265358979323846;

Quat AxisAngle(double ax, double ay, double az, double degrees) {
    double half = degrees * kDegToRad * 0.5;
    double s = std::sin(half);
    return {static_cast<float>(ax * s), static_cast<float>(ay * s), static_cast<float>(az * s),
            static_cast<float>(std::cos(half))};
}

// Wraps an angle in degrees into [0, 360).
float WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0) wrapped += 360.0;
    float result = static_cast<float>(wrapped);
    return result >= 360.0f ? 0.0f : result;
}

}  // namespace

Quat Quat::Euler(float degX, float degY, float degZ) {
    return AxisAngle(0, 1, 0, degY) * AxisAngle(1, 0, 0, degX) * AxisAngle(0, 0, 1, degZ);
}

Quat Quat::operator*(const Quat& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::Rotate(const Vec3& v) const {
    // v' = v + 2w(u x v) + 2u x (u x v), with u the vector part.
    if (x == 0 && y == 0 && z == 0) return v;  // most objects are not turned
    Vec3 u{x, y, z};
    auto cross = [](const Vec3& a, const Vec3& b) {
        return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    };
    Vec3 t = cross(u, v) * 2.0f;
    return v + t * w + cross(u, t);
}

// Reads the angles back from the rotation matrix R = Ry * Rx * Rz.
Vec3 Quat::ToEuler() const {
    double qx = x, qy = y, qz = z, qw = w;
    double norm = qx * qx + qy * qy + qz * qz + qw * qw;
    if (norm == 0) return {};
    double s = 2.0 / norm;
    double r02 = s * (qx * qz + qw * qy), r22 = 1 - s * (qx * qx + qy * qy);
    double r12 = s * (qy * qz - qw * qx);
    double r10 = s * (qx * qy + qw * qz), r11 = 1 - s * (qx * qx + qz * qz);
    double sinX = r12 < -1 ? 1 : (r12 > 1 ? -1 : -r12);
    double ex = std::asin(sinX);
    double ey, ez;
    if (std::fabs(sinX) < 0.9999995) {
        ey = std::atan2(r02, r22);
        ez = std::atan2(r10, r11);
    } else {  // looking straight up or down: z and y turn about the same axis, keep z at 0
        double r00 = 1 - s * (qy * qy + qz * qz), r20 = s * (qx * qz - qw * qy);
        ey = std::atan2(-r20, r00);
        ez = 0;
    }
    return {WrapDegrees(ex * kRadToDeg), WrapDegrees(ey * kRadToDeg), WrapDegrees(ez * kRadToDeg)};
}

}  // namespace hf
