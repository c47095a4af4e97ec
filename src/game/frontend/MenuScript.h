// The main menu's controller ("Menu"). The class also holds the navigation
// state's selection: process-wide, set once at process start, never reset.
#pragma once

#include "platform/Behaviour.h"

namespace game {

class MenuScript : public hf::Behaviour {
public:
    inline static int SelDiff = 0;
    inline static int SelLevel = 0;
    inline static int SelPage = 0;
    inline static const int MaxSubLevel[3] = {140, 140, 100};
};

}  // namespace game
