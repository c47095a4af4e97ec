// A day of the Gregorian calendar, in integers only, so that every platform
// agrees on it: its text "YYYY-MM-DD", its number YYYYMMDD (the records' form),
// its weekday and its neighbours.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

struct CalendarDate {
    int year = 2000;  // 1 to 9999
    int month = 1;    // 1 to 12
    int day = 1;      // 1 to the month's length
    friend auto operator<=>(const CalendarDate&, const CalendarDate&) = default;
};

enum class Weekday { Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday };

// "YYYY-MM-DD" of a real day from year 1 to 9999, or nothing.
std::optional<CalendarDate> ParseDate(std::string_view text);
// YYYYMMDD of a real day, or nothing.
std::optional<CalendarDate> DateFromNumber(int number);
std::string DateText(CalendarDate date);
int DateNumber(CalendarDate date);
Weekday WeekdayOf(CalendarDate date);
CalendarDate DayAfter(CalendarDate date);
CalendarDate DayBefore(CalendarDate date);

}  // namespace game
