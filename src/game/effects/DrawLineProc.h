// Prepares the scene's four line objects "DrawLine0".."DrawLine3" as
// two-point lines before the first frame; their ends, width and look come
// from the scene.
#pragma once

#include "platform/core/Behaviour.h"

namespace hf {
class Object;
struct LineRenderer;
}  // namespace hf

namespace game {

class DrawLineProc : public hf::Behaviour {
public:
    hf::Object* LineRenderGameObject0 = nullptr;
    hf::Object* LineRenderGameObject1 = nullptr;
    hf::Object* LineRenderGameObject2 = nullptr;
    hf::Object* LineRenderGameObject3 = nullptr;
    hf::LineRenderer* lineRenderer0 = nullptr;
    hf::LineRenderer* lineRenderer1 = nullptr;
    hf::LineRenderer* lineRenderer2 = nullptr;
    hf::LineRenderer* lineRenderer3 = nullptr;
    int lineLength = 2;

    void Start() override;
    // Its lines are laid once, at the start.
    double SecondsUntilChange() const override { return kNoChange; }

private:
    // False when the object or its line is missing; the set-up stops there.
    bool PrepareLine(int k, hf::Object*& object, hf::LineRenderer*& line);
};

}  // namespace game
