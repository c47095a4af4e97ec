// Shakes its object from side to side for a moment, then puts it back where it
// was: the padlock of a locked level cell answers a tap with it.
#pragma once

#include "platform/Behaviour.h"
#include "platform/Math.h"

namespace game {

class LockShake : public hf::Behaviour {
public:
    static constexpr float kLength = 0.4f;   // seconds
    static constexpr float kAmplitude = 14;  // in the object's local units at the start
    static constexpr float kSwingsPerSecond = 10;

    void Created() override;
    void Update() override;
    // Only while it shakes does it move on its own.
    double SecondsUntilChange() const override { return TimeLeft > 0 ? 0 : kNoChange; }
    // Starts again from the top when it is already shaking.
    void Shake();

private:
    float Swing() const;

    float TimeLeft = 0;
    hf::Vec3 Rest;
};

}  // namespace game
