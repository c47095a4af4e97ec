// Glides its object to a fixed point at a steady speed. An object that starts
// below the point's height makes one step towards it and stops there.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/math/Math.h"

namespace game {

class MoonToMove : public hf::Behaviour {
public:
    static constexpr float kSpeed = 4.0f;  // world units per second

    hf::Vec3 NewPos{-1.7f, 6.5f, 1.0f};
    bool StartMoveFlag = false;

    void Update() override;
    // At rest once it has stopped, or reached where it moves to.
    double SecondsUntilChange() const override;
};

}  // namespace game
