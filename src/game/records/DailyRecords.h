// The daily puzzle's records, in the same store as the levels' and with their
// rules: the best time of each day, the streak of consecutive days won and the
// last day won. A store without them reads as no daily played.
#pragma once

#include <string>

#include "game/daily/CalendarDate.h"

namespace hf {
class Prefs;
}

namespace game::records {

inline constexpr const char* kDailyStreakKey = "DailyStreak";
inline constexpr const char* kDailyLastKey = "DailyLast";  // YYYYMMDD

// "DailyTime_YYYYMMDD".
std::string DailyTimeKey(CalendarDate day);

// The day's best time in seconds; 0 for none.
float ReadDailyBest(const hf::Prefs& prefs, CalendarDate day);
// A win of `day` in `seconds`: a better time replaces the day's best (a stored
// one below 1 always), and the streak grows when the last day won was the day
// before, stays for a second win of the same day and starts again at 1
// otherwise. A day before the last day won changes only its time.
void WriteDailyWin(hf::Prefs& prefs, CalendarDate day, float seconds);
// The streak as it stands on `today`: 0 once a day has been missed.
int CurrentStreak(const hf::Prefs& prefs, CalendarDate today);

}  // namespace game::records
