// Turns its object slowly and endlessly about its own z axis.
#pragma once

#include "platform/core/Behaviour.h"

namespace game {

class FinalLightRotate : public hf::Behaviour {
public:
    static constexpr float kDegreesPerSecond = -2.0f;

    void Update() override;
};

}  // namespace game
