// The level selection's controller ("Level"). The class also holds the
// records of the difficulty read last: process-wide, never reset.
#pragma once

#include "platform/Behaviour.h"

namespace game {

class LevelScript : public hf::Behaviour {
public:
    static constexpr int kRecordSlots = 500;
    inline static int RunMaxLevel = 0;
    inline static float RecordTime[kRecordSlots] = {};
};

}  // namespace game
