#include "game/effects/FinalLightRotate.h"

#include "platform/core/Engine.h"
#include "platform/scene/Object.h"

namespace game {

// The turn is applied in the object's own frame, after its current rotation.
void FinalLightRotate::Update() {
    hf::Object& o = GetObject();
    float degrees = kDegreesPerSecond * GetEngine().DeltaTime();
    o.SetLocalRotation(o.LocalRotation() * hf::Quat::Euler(0, 0, degrees));
}

}  // namespace game
