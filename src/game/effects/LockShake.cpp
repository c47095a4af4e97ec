#include "game/effects/LockShake.h"

#include <cmath>
#include <numbers>

#include "platform/Engine.h"
#include "platform/Object.h"

namespace game {

void LockShake::Created() { Rest = GetObject().LocalPosition(); }

void LockShake::Shake() { TimeLeft = kLength; }

// Dies away with the time left, and is exactly 0 once it has run out.
float LockShake::Swing() const {
    if (TimeLeft <= 0) return 0;
    const float phase = 2 * std::numbers::pi_v<float> * kSwingsPerSecond * (kLength - TimeLeft);
    return kAmplitude * (TimeLeft / kLength) * std::sin(phase);
}

void LockShake::Update() {
    if (TimeLeft <= 0) return;
    TimeLeft -= GetEngine().DeltaTime();
    GetObject().SetLocalPosition({Rest.x + Swing(), Rest.y, Rest.z});
}

}  // namespace game
