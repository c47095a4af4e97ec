/*
 * Converts a calendar date to and from its text and its YYYYMMDD number, and finds its weekday and
 * neighbours. ParseDate and DateFromNumber both pass through IsRealDay, so they return no
 * impossible date; the other functions take their argument as it comes, without a check.
 */
#include "game/daily/CalendarDate.h"

#include <cstdio>

#include "platform/text/Numbers.h"

namespace game {
namespace {

constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsRealDay(CalendarDate d) {
    // The month is tested before DaysInMonth is called, as that indexes its table by month - 1.
    return d.year >= kFirstYear && d.year <= kLastYear && d.month >= 1 && d.month <= 12 &&
           d.day >= 1 && d.day <= DaysInMonth(d.year, d.month);
}

// Days since 1970-01-01 (negative before it), for a proleptic Gregorian date.
int DaysFromCivil(CalendarDate d) {
    // January and February count to the year before, so years start in March and a leap day falls
    // at the year's end.
    const int y = d.year - (d.month <= 2 ? 1 : 0);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    // March is month 0 here: 1 April gives (153 * 1 + 2) / 5 = 31 days after 1 March.
    const int dayOfYear = (153 * (d.month + (d.month > 2 ? -3 : 9)) + 2) / 5 + d.day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era of 400 years has 146097 days; the last term makes 1970-01-01 day 0.
    return era * 146097 + dayOfEra - 719468;
}

bool ParseDigits(std::string_view text, int& value) {
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return hf::ParseInt(text, value);
}

}  // namespace

std::optional<CalendarDate> ParseDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    CalendarDate date;
    if (!ParseDigits(text.substr(0, 4), date.year) || !ParseDigits(text.substr(5, 2), date.month) ||
        !ParseDigits(text.substr(8, 2), date.day))
        return std::nullopt;
    if (!IsRealDay(date)) return std::nullopt;
    return date;
}

std::optional<CalendarDate> DateFromNumber(int number) {
    const CalendarDate date{number / 10000, number / 100 % 100, number % 100};
    if (number <= 0 || !IsRealDay(date)) return std::nullopt;
    return date;
}

std::string DateText(CalendarDate date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

int DateNumber(CalendarDate date) { return date.year * 10000 + date.month * 100 + date.day; }

// 1970-01-01 was a Thursday.
Weekday WeekdayOf(CalendarDate date) {
    const int days = DaysFromCivil(date);
    // Day 0 is a Thursday, index 3. The remainder of a negative number can be negative, hence the
    // second step: day -4 gives -1, then 6, a Sunday.
    const int fromMonday = ((days + 3) % 7 + 7) % 7;
    return static_cast<Weekday>(fromMonday);
}

CalendarDate DayAfter(CalendarDate date) {
    if (date.day < DaysInMonth(date.year, date.month)) return {date.year, date.month, date.day + 1};
    if (date.month < 12) return {date.year, date.month + 1, 1};
    return {date.year + 1, 1, 1};
}

CalendarDate DayBefore(CalendarDate date) {
    if (date.day > 1) return {date.year, date.month, date.day - 1};
    if (date.month > 1) return {date.year, date.month - 1, DaysInMonth(date.year, date.month - 1)};
    return {date.year - 1, 12, 31};
}

}  // namespace game
