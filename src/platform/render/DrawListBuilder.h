// Builds each frame's draw list from the scene (see DrawList.h for the order)
// and finds the UI button under a screen point. Keeps its scratch lists so
// that a frame allocates nothing in steady state.
#pragma once

#include <vector>

#include "platform/math/CameraMath.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Scene.h"

namespace hf {

class DrawListBuilder {
public:
    // A held button's own image is drawn this much darker (colour, not alpha),
    // as engines' buttons are by default.
    static constexpr float kPressedTint = 0.75f;

    // `held`: the button a press began on, while the finger is still over it.
    void Build(const Scene& scene, ScreenSize screen, DrawList& list, const Object* held = nullptr);
    // The topmost active, interactable button whose touch area holds `point`, or
    // nullptr: its rectangle, grown about its centre to at least `minSide` pixels each way.
    Object* ButtonAt(const Scene& scene, Vec2 point, float minSide = 0);
    // The first camera, in drawing order, that draws `object` (its culling
    // mask holds the object's layer), or nullptr.
    const Object* CameraDrawing(const Scene& scene, const Object& object);

    // Screen rectangle of a canvas element: centred on its world position.
    static Rect ScreenRectOf(const Object& element);

private:
    // A drawable object outside every canvas, with its world transform.
    struct WorldObject {
        const Object* object;
        Affine world;
    };
    struct Sorted {
        float depth;
        int order;
        int sequence;
        const WorldObject* drawn;
    };
    void Collect(const Scene& scene);
    void Visit(const Object& o, const Affine& parentWorld, bool inCanvas);
    void DrawCamera(const Object& camera, ScreenSize screen, DrawList& list);
    void DrawWorldObject(const WorldObject& d, const CameraView& view, float depth, DrawList& list);
    void DrawCanvasTree(const Object& o, bool isRoot, DrawList& list);

    std::vector<WorldObject> worldObjects_;
    std::vector<const Object*> cameras_, canvases_;
    std::vector<Sorted> sorted_;
    const Object* held_ = nullptr;
};

}  // namespace hf
