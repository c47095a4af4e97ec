#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "game/daily/DailyLevel.h"
#include "game/level/LevelCheck.h"
#include "game/level/LevelModel.h"

namespace game {
namespace {

CalendarDate Date(const char* text) { return ParseDate(text).value(); }

// Every day of a leap year, which holds each weekday's rhythm 52 times or more.
TEST(DailyLevel, EveryDayOfAYearKeepsEveryRuleWithExactlyOneSolution) {
    CalendarDate day = Date("2028-01-01");
    for (int i = 0; i < 366; ++i, day = DayAfter(day)) {
        const LevelReport report = CheckDailyLevel(DailyDefinition(day));
        for (const std::string& fault : report.faults)
            ADD_FAILURE() << DateText(day) << ": " << fault;
    }
}

TEST(DailyLevel, BoardsGrowThroughTheWeekToTheLargestOnSunday) {
    size_t largestBefore = 0;
    CalendarDate day = Date("2027-01-04");  // a Monday
    for (int i = 0; i < 7; ++i, day = DayAfter(day)) {
        const LevelModel level = ReadLevelModel(DailyDefinition(day));
        const size_t cells = level.BoardCells().size();
        EXPECT_GE(cells, largestBefore) << DateText(day);
        if (i < 6) largestBefore = std::max(largestBefore, cells);
        if (i == 6) EXPECT_GT(cells, largestBefore) << "Sunday";
    }
}

TEST(DailyLevel, TheSameDateGivesTheSameLevelAndAnotherDateAnother) {
    EXPECT_EQ(DailyDefinition(Date("2027-03-14")), DailyDefinition(Date("2027-03-14")));
    EXPECT_NE(DailyDefinition(Date("2027-03-14")), DailyDefinition(Date("2027-03-21")));
}

// The committed table that the browser checks too: a change of the maker or
// the date's seed that changes any day fails here first.
TEST(DailyLevel, DatesGiveTheLevelsOfTheCommittedTable) {
    std::ifstream table(HEXFILL_DAILY_TABLE);
    ASSERT_TRUE(table) << HEXFILL_DAILY_TABLE;
    std::string date, definition;
    int rows = 0;
    while (table >> date >> definition) {
        ++rows;
        const std::optional<CalendarDate> day = ParseDate(date);
        ASSERT_TRUE(day) << date;
        EXPECT_EQ(DailyDefinition(*day), definition) << date;
    }
    EXPECT_GE(rows, 7);
}

}  // namespace
}  // namespace game
