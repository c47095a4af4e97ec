/*
 * Checks calendar arithmetic against tables of literal dates: weekdays, neighbouring days, and the
 * text and number forms. Dates enter through ParseDate, and its value() throws on a refused text,
 * so a bad table row fails its test.
 */
#include <gtest/gtest.h>

#include "game/daily/CalendarDate.h"

namespace game {
namespace {

TEST(CalendarDate, KnownDaysHaveTheirWeekdays) {
    const struct {
        const char* date;
        Weekday weekday;
    } cases[] = {
        {"1970-01-01", Weekday::Thursday},  {"2000-02-29", Weekday::Tuesday},
        {"2027-01-03", Weekday::Sunday},    {"2027-01-04", Weekday::Monday},
        {"1600-03-01", Weekday::Wednesday}, {"0001-01-01", Weekday::Monday},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WeekdayOf(ParseDate(c.date).value()), c.weekday) << c.date;
}

TEST(CalendarDate, NeighboursCrossMonthsYearsAndLeapDays) {
    // Each pair is checked in both directions. 1900 divides by 100 but not by 400, so its February
    // ends on the 28th.
    const struct {
        const char* day;
        const char* next;
    } cases[] = {
        {"2028-02-28", "2028-02-29"}, {"2028-02-29", "2028-03-01"}, {"2027-02-28", "2027-03-01"},
        {"1900-02-28", "1900-03-01"}, {"2026-12-31", "2027-01-01"}, {"2027-04-30", "2027-05-01"},
    };
    for (const auto& c : cases) {
        const CalendarDate day = ParseDate(c.day).value(), next = ParseDate(c.next).value();
        EXPECT_EQ(DateText(DayAfter(day)), c.next);
        EXPECT_EQ(DateText(DayBefore(next)), c.day);
    }
}

TEST(CalendarDate, OnlyRealDaysInTheExactFormParse) {
    // Some texts have the right form but name no real day; others name one in the wrong form.
    // "+027-01-05" even has the right length.
    for (const char* bad :
         {"2027-02-29", "2027-13-01", "2027-00-10", "2027-1-05", "2027/01/05", "20270105",
          "2027-01-05 ", "+027-01-05", "0000-01-01", "", "2027-04-31"})
        EXPECT_FALSE(ParseDate(bad)) << bad;
    // The number packs year, month and day as decimal digits: 2027 * 10000 + 1 * 100 + 5.
    EXPECT_EQ(DateNumber(ParseDate("2027-01-05").value()), 20270105);
    EXPECT_EQ(DateText(DateFromNumber(20280229).value()), "2028-02-29");
    EXPECT_FALSE(DateFromNumber(20270229));
    EXPECT_FALSE(DateFromNumber(0));
}

}  // namespace
}  // namespace game
