/*
 * Each day has its own best time, while one streak and one last day won serve them all. A missed
 * day changes nothing in the store: CurrentStreak reports 0 until the next win writes 1.
 */
#include "game/records/DailyRecords.h"

#include <algorithm>
#include <optional>

#include "game/records/RecordValues.h"
#include "platform/store/Prefs.h"

namespace game::records {
namespace {

constexpr float kRecordFrom = 1;  // a stored best time below this is no record

std::optional<CalendarDate> LastDayWon(const hf::Prefs& prefs) {
    return DateFromNumber(prefs.GetInt(kDailyLastKey));
}

int StoredStreak(const hf::Prefs& prefs) { return std::max(prefs.GetInt(kDailyStreakKey), 0); }

void WriteStreak(hf::Prefs& prefs, CalendarDate day) {
    const std::optional<CalendarDate> last = LastDayWon(prefs);
    // A repeated or older day must not count twice or move the last day back.
    if (last && *last >= day) return;
    // With a streak of 4 last won on Monday, a win on Tuesday stores 5 and one on Thursday stores
    // 1.
    const bool next = last && DayAfter(*last) == day;
    prefs.SetInt(kDailyStreakKey, next ? CountedOnceMore(StoredStreak(prefs)) : 1);
    prefs.SetInt(kDailyLastKey, DateNumber(day));
}

}  // namespace

std::string DailyTimeKey(CalendarDate day) {
    return "DailyTime_" + std::to_string(DateNumber(day));
}

float ReadDailyBest(const hf::Prefs& prefs, CalendarDate day) {
    return StoredBestTime(prefs.GetFloat(DailyTimeKey(day)));
}

void WriteDailyWin(hf::Prefs& prefs, CalendarDate day, float seconds) {
    const float best = ReadDailyBest(prefs, day);
    // The second test admits a first win: with no record best is 0, and no time is lower.
    if (seconds < best || best < kRecordFrom) prefs.SetFloat(DailyTimeKey(day), seconds);
    WriteStreak(prefs, day);
}

int CurrentStreak(const hf::Prefs& prefs, CalendarDate today) {
    const std::optional<CalendarDate> last = LastDayWon(prefs);
    // Yesterday's win still counts, as today's puzzle can yet be won.
    if (!last || (*last != today && DayAfter(*last) != today)) return 0;
    return StoredStreak(prefs);
}

}  // namespace game::records
