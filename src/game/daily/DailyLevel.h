// The daily puzzle: one level a day, made from the date alone, the same for
// every player on every platform. The week has a rhythm: small boards with few
// pieces early in the week, larger ones with more from Thursday, the largest
// board on Sunday.
#pragma once

#include <string>

#include "game/daily/CalendarDate.h"
#include "game/level/LevelOutlines.h"

namespace game {

struct DailyPlan {
    OutlineId outline;
    int pieces;
};

DailyPlan PlanOfDay(CalendarDate date);
// The day's definition, in the format of the built-in levels (one tray entry per piece).
std::string DailyDefinition(CalendarDate date);
// The layout the play scene gives the day's board: that of difficulty 0 for the
// boards of five rows, of difficulty 1 for those of seven.
int DailyLayoutDifficulty(CalendarDate date);

}  // namespace game
