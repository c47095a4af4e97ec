#include "game/effects/MoonToMove.h"

#include "platform/core/Engine.h"
#include "platform/scene/Object.h"

namespace game {

// The height test reads the local position, the move the world position.
void MoonToMove::Update() {
    if (StartMoveFlag) return;
    hf::Object& o = GetObject();
    if (o.LocalPosition().y < NewPos.y) StartMoveFlag = true;
    o.SetWorldPosition(
        hf::MoveTowards(o.WorldPosition(), NewPos, kSpeed * GetEngine().DeltaTime()));
}

double MoonToMove::SecondsUntilChange() const {
    return StartMoveFlag || GetObject().WorldPosition() == NewPos ? kNoChange : 0;
}

}  // namespace game
