// The date the game sees: the device's local date, unless a script has set
// one (the runner's "today"), so that scripts play the same day on every run.
#pragma once

#include <optional>

#include "game/daily/CalendarDate.h"

namespace game {

CalendarDate Today();
// Nothing goes back to the device's date.
void SetToday(std::optional<CalendarDate> date);

}  // namespace game
