// Small single-precision vector types shared by the engine and the game.
// World space: x right, y up, z away from a camera with no rotation.
#pragma once

#include <climits>
#include <cmath>

namespace hf {

struct Vec2 {
    float x = 0, y = 0;
    bool operator==(const Vec2&) const = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    bool operator==(const Vec3& o) const { return x == o.x && y == o.y && z == o.z; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

inline Vec3 Scale(const Vec3& a, const Vec3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
inline float Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Moves `from` towards `to` by at most `maxDistance`, never past it.
inline Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxDistance) {
    Vec3 d = to - from;
    float len = d.Length();
    if (len <= maxDistance || len == 0.0f) return to;
    return from + d * (maxDistance / len);
}

// Truncates toward zero as a cast does, for any float: beyond int's range it
// gives the nearer end, and NaN gives INT_MIN, so the result is always defined.
inline int TruncateToInt(float v) {
    constexpr float kBeyondIntMax = 2147483648.0f;  // 2^31, exact as a float
    if (!(v >= -kBeyondIntMax)) return INT_MIN;
    if (v >= kBeyondIntMax) return INT_MAX;
    return static_cast<int>(v);
}

// Unit quaternion; Euler angles are in degrees, applied z, then x, then y.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    static Quat Euler(float degX, float degY, float degZ);
    Quat operator*(const Quat& o) const;
    Vec3 Rotate(const Vec3& v) const;
    Quat Inverse() const { return {-x, -y, -z, w}; }
    // Euler angles in degrees (0..360), the inverse of Euler() for the usual range.
    Vec3 ToEuler() const;
};

// An affine transform: the images of the x, y and z axes, and a translation.
struct Affine {
    Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1}, t;

    static Affine From(Vec3 position, const Quat& rotation, Vec3 scale) {
        if (rotation.x == 0 && rotation.y == 0 && rotation.z == 0)  // most objects are not turned
            return {{scale.x, 0, 0}, {0, scale.y, 0}, {0, 0, scale.z}, position};
        return {rotation.Rotate({scale.x, 0, 0}), rotation.Rotate({0, scale.y, 0}),
                rotation.Rotate({0, 0, scale.z}), position};
    }
    Vec3 Linear(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    Vec3 Apply(Vec3 p) const { return t + Linear(p); }
    // `inner` first, then this.
    Affine operator*(const Affine& inner) const {
        return {Linear(inner.x), Linear(inner.y), Linear(inner.z), Apply(inner.t)};
    }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
};

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;  // screen pixels, origin bottom left
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    bool operator==(const Rect&) const = default;
};

// Pixels at each edge of a screen (the parts a notch or a home indicator covers).
struct ScreenInsets {
    int left = 0, right = 0, top = 0, bottom = 0;
    bool operator==(const ScreenInsets&) const = default;
};

}  // namespace hf
