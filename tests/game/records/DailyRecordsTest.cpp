// The daily puzzle's records in a real store on disk: the day's best time, the
// streak and the last day won, and an older store without them.
#include <gtest/gtest.h>

#include <memory>

#include "game/records/DailyRecords.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/store/Prefs.h"
#include "support/ScratchFolder.h"

namespace game {
namespace {

// Writes daily wins through the records functions into a preference store in a scratch folder,
// then reads them back both by those functions and by raw key. A win goes in with its date and its
// time in seconds, and touches three entries: the day's own best time, the streak, and the last
// day won as a number. The fixture can close and reopen the store midway, so values are also
// checked after a trip to disk. Inside one test the wins share a store, so their order matters.
CalendarDate Day(const char* text) { return ParseDate(text).value(); }

class DailyRecordsTest : public ::testing::Test {
protected:
    hf::Prefs& Store() { return *prefs_; }
    // The same folder opened again, as the next launch does.
    void Reopen() {
        // The old store is released before the new one is built, so the two never have the folder
        // open together. Assigning the new one directly would build it while the old one still
        // lived.
        prefs_.reset();
        prefs_ = std::make_unique<hf::Prefs>(folder_.Path(), files_);
    }

    hf::test::ScratchFolder folder_{"hexfill-daily-records"};
    hf::PosixFileSystem files_;
    // Declared last because it is built from the folder and the file system, and so it is also
    // destroyed before them.
    std::unique_ptr<hf::Prefs> prefs_ = std::make_unique<hf::Prefs>(folder_.Path(), files_);
};

TEST_F(DailyRecordsTest, AStoreOfLevelsOnlyReadsAsNoDailyAndKeepsItsRecords) {
    Store().SetFloat("RecordTime_0_5", 42.3f);
    Store().SetInt("RunMaxLevel_0", 6);
    Reopen();
    EXPECT_EQ(records::ReadDailyBest(Store(), Day("2027-01-06")), 0);
    EXPECT_EQ(records::CurrentStreak(Store(), Day("2027-01-06")), 0);
    records::WriteDailyWin(Store(), Day("2027-01-06"), 75.5f);
    Reopen();
    EXPECT_EQ(Store().GetFloat("RecordTime_0_5"), 42.3f);
    EXPECT_EQ(Store().GetInt("RunMaxLevel_0"), 6);
    EXPECT_EQ(Store().GetFloat("DailyTime_20270106"), 75.5f);
    EXPECT_EQ(Store().GetInt("DailyStreak"), 1);
    // The date is stored as year * 10000 + month * 100 + day: 2027 * 10000 + 1 * 100 + 6 =
    // 20270106.
    EXPECT_EQ(Store().GetInt("DailyLast"), 20270106);
}

TEST_F(DailyRecordsTest, TheBestTimeOfADayOnlyFallsAndAStoredOneBelowASecondIsNone) {
    const CalendarDate day = Day("2027-01-06");
    const struct { float played, best; } plays[] = {{50, 50}, {60, 50}, {50, 50}, {42.5f, 42.5f}};
    for (auto p : plays) {
        records::WriteDailyWin(Store(), day, p.played);
        EXPECT_EQ(records::ReadDailyBest(Store(), day), p.best) << p.played;
    }
    // With 0.5 stored, a plain minimum would keep it against 90. It counts as no record, so the
    // slower 90 takes its place.
    Store().SetFloat(records::DailyTimeKey(day), 0.5f);
    records::WriteDailyWin(Store(), day, 90);
    EXPECT_EQ(records::ReadDailyBest(Store(), day), 90);
    EXPECT_EQ(records::ReadDailyBest(Store(), Day("2027-01-07")), 0) << "each day its own";
}

TEST_F(DailyRecordsTest, TheStreakGrowsDayByDayAndStartsAgainAfterAMissedDay) {
    const struct {
        const char* won;
        int streak, last;
    } wins[] = {
        {"2027-12-30", 1, 20271230}, {"2027-12-31", 2, 20271231},  // across the year's end
        {"2027-12-31", 2, 20271231}, {"2028-01-01", 3, 20280101},  // the same day again
        {"2028-01-03", 1, 20280103},                               // a day missed
        {"2028-01-02", 1, 20280103},                               // a day before the last
    };
    // Each row builds on the store the rows before it left, so they cannot be reordered.
    for (auto w : wins) {
        records::WriteDailyWin(Store(), Day(w.won), 60);
        EXPECT_EQ(Store().GetInt(records::kDailyStreakKey), w.streak) << w.won;
        EXPECT_EQ(Store().GetInt(records::kDailyLastKey), w.last) << w.won;
    }
}

TEST_F(DailyRecordsTest, TheStreakStandsOnTheDayWonAndTheNextAndIsGoneAfter) {
    Store().SetInt(records::kDailyStreakKey, 4);
    // 2028 is a leap year, so the day after 28 February is the 29th, and 1 March is already two
    // days on.
    Store().SetInt(records::kDailyLastKey, 20280228);
    EXPECT_EQ(records::CurrentStreak(Store(), Day("2028-02-28")), 4);
    EXPECT_EQ(records::CurrentStreak(Store(), Day("2028-02-29")), 4);
    EXPECT_EQ(records::CurrentStreak(Store(), Day("2028-03-01")), 0);
    Store().SetInt(records::kDailyLastKey, 20281399);  // no real day, as a damaged store may hold
    EXPECT_EQ(records::CurrentStreak(Store(), Day("2028-02-29")), 0);
    // The stored streak is still 4 here, but with no valid last day the win starts at 1 instead of
    // making it 5.
    records::WriteDailyWin(Store(), Day("2028-02-29"), 60);
    EXPECT_EQ(Store().GetInt(records::kDailyStreakKey), 1);
}

}  // namespace
}  // namespace game
