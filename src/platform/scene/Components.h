// The components a scene object can carry. Each object holds at most one of
// each kind (behaviours excepted, see Behaviour.h); they are plain data that
// the draw list, the ray cast and the UI read.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/math/Math.h"

namespace hf {

class Sprite;  // a loaded image, owned by Resources

struct SpriteRenderer {
    const Sprite* sprite = nullptr;  // set through Object::SetSprite
    std::string spritePath;
    Color color;
    int order = 0;  // ties of equal depth draw in ascending order
};

// Screen-space layout of a canvas element, in the canvas's reference pixels.
// The element's local position is its offset from the anchor point in the
// parent's rectangle; its world position is its centre in screen pixels.
struct UiRect {
    Vec2 anchor{0.5f, 0.5f};  // 0..1 within the parent's rectangle
    Vec2 size{100, 100};
};

// Root of a screen-space UI tree. Its world position is the screen centre and
// its scale maps reference pixels to screen pixels.
struct Canvas {
    Vec2 referenceSize{1080, 1920};
    float matchHeight = 0.5f;  // 0 scales with width, 1 with height, between blends
    int sortOrder = 0;
    Vec2 layoutSize;  // the screen in reference pixels; set by the engine each frame
};

enum class TextAlign { Left, Center, Right };

struct UiText {
    std::string text;     // UTF-8
    float fontSize = 40;  // reference pixels
    Color color;
    TextAlign align = TextAlign::Center;
};

struct UiImage {
    const Sprite* sprite = nullptr;
    std::string spritePath;
    Color color;
};

// Calls `handler` on the behaviour of `target` when a press that began on the
// button is released on it. Bound and checked when the scene loads.
struct UiButton {
    std::string targetPath;  // scene path of the object carrying the behaviour
    std::string handler;
    int argument = 0;
    bool interactable = true;
    // Resolved when the scene is built.
    const class Object* boundObject = nullptr;
    const std::function<bool(int)>* boundHandler = nullptr;  // returns whether the press acted
};

// World-space text; size is the height of a line in world units.
struct Text3D {
    std::string text;
    float size = 1;
    Color color;
    TextAlign align = TextAlign::Center;
};

struct LineRenderer {
    std::vector<Vec3> points;  // world space; resize through SetPointCount
    float width = 0.1f;
    Color color;
    void SetPointCount(int n) { points.resize(n < 0 ? 0 : static_cast<size_t>(n)); }
    int PointCount() const { return static_cast<int>(points.size()); }
};

struct Camera {
    bool orthographic = true;
    float orthographicSize = 5;  // half the view height in world units
    float fieldOfView = 60;      // vertical, degrees
    float nearClip = 0.3f, farClip = 1000;
    float depth = 0;             // cameras draw in ascending depth
    unsigned cullingMask = ~0u;  // bit n set: draws objects of layer n
    Color background{0, 0, 0, 1};
    bool clearsBackground = true;
    bool isMain = false;  // the scene's main camera (at most one per scene)
};

struct BoxCollider {
    Vec3 center;
    Vec3 size{1, 1, 1};
};

}  // namespace hf
