// The play scene's records: read at start-up, written once per completed play.
#include <climits>
#include <limits>

#include "PlayFixture.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/store/Prefs.h"

namespace game::test {
namespace {

class PlayRecords : public PlayFixture {
protected:
    float Time(const char* key) { return engine_->GetPrefs().GetFloat(key); }
    int Count(const char* key) { return engine_->GetPrefs().GetInt(key); }
};

TEST_F(PlayRecords, StartUpReadsTheLevelsRecords) {
    Seed({{"RecordTime_1_12", 42.5f}, {"RecordTime_0_12", 7}},
         {{"RecordCount_1_12", 3}, {"RecordAllCount", 9}});
    PlayScript& play = StartLevel(1, 12);
    EXPECT_EQ(At("UiPanel/MenuPanel/Canvas/BestText").GetText()->text, "00:42");
    play.WriteRecords(1, 12, 50);
    EXPECT_EQ(Time("RecordTime_1_12"), 42.5f) << "the best read stands";
    EXPECT_EQ(Count("RecordCount_1_12"), 4);
    EXPECT_EQ(Count("RecordAllCount"), 10);
}

// Only a faster time replaces the best; every completion counts.
TEST_F(PlayRecords, BestTimeAndCounts) {
    Seed({}, {{"RecordAllCount", 4}});
    PlayScript& play = StartLevel(0, 5);
    play.WriteRecords(0, 5, 42.3f);
    EXPECT_EQ(Time("RecordTime_0_5"), 42.3f);
    EXPECT_EQ(Count("RecordCount_0_5"), 1);
    EXPECT_EQ(Count("RecordAllCount"), 5);
    play.WriteRecords(0, 5, 50);
    play.WriteRecords(0, 5, 42.3f);
    EXPECT_EQ(Time("RecordTime_0_5"), 42.3f);
    EXPECT_EQ(Count("RecordCount_0_5"), 3);
    play.WriteRecords(0, 5, 40.5f);
    EXPECT_EQ(Time("RecordTime_0_5"), 40.5f);
    EXPECT_EQ(Count("RecordAllCount"), 8);
    EXPECT_EQ(Count("RunMaxLevel_1"), 0);
}

// A new best is a best time that was shown and is beaten: not a first win, nor a tie.
TEST(PlayNewBest, OnlyABeatenShownRecord) {
    struct Case {
        float record, play;
        bool beats;
    };
    for (Case c : {Case{0, 30, false},
                   {0.5f, 30, false},
                   {42.3f, 42.3f, false},
                   {42.3f, 50, false},
                   {42.3f, 42.2f, true},
                   {1, 0.9f, true}}) {
        EXPECT_EQ(PlayScript::BeatsRecord(c.record, c.play), c.beats)
            << c.record << " then " << c.play;
    }
}

TEST_F(PlayRecords, AStoredTimeBelowOneSecondIsNoRecord) {
    Seed({{"RecordTime_0_3", 0.5f}}, {});
    StartLevel(0, 3).WriteRecords(0, 3, 99);
    EXPECT_EQ(Time("RecordTime_0_3"), 99);
}

// No finite positive number is no best time: nothing shows and any play replaces it.
TEST_F(PlayRecords, AStoredTimeThatIsNoNumberIsNoRecord) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    for (float stored : {std::numeric_limits<float>::quiet_NaN(), kInf, -kInf, -4.0f}) {
        engine_.reset();
        Seed({{"RecordTime_0_3", stored}}, {});
        PlayScript& play = StartLevel(0, 3);
        EXPECT_EQ(At("UiPanel/MenuPanel/Canvas/BestText").GetText()->text, "") << stored;
        play.WriteRecords(0, 3, 99);
        EXPECT_EQ(Time("RecordTime_0_3"), 99) << stored;
    }
}

TEST_F(PlayRecords, AStoredTimeTooLongToShowIsShownCappedUntilBeaten) {
    Seed({{"RecordTime_0_3", 1e9f}}, {});
    PlayScript& play = StartLevel(0, 3);
    EXPECT_EQ(At("UiPanel/MenuPanel/Canvas/BestText").GetText()->text, "999:59");
    play.WriteRecords(0, 3, 5000);
    EXPECT_EQ(Time("RecordTime_0_3"), 5000);
}

// The counts of a very long life of play stop at the largest int, never wrap.
TEST_F(PlayRecords, CountsStopAtTheLargestInt) {
    Seed({}, {{"RecordCount_0_5", INT_MAX - 1}, {"RecordAllCount", INT_MAX}});
    PlayScript& play = StartLevel(0, 5);
    play.WriteRecords(0, 5, 40);
    EXPECT_EQ(Count("RecordCount_0_5"), INT_MAX);
    EXPECT_EQ(Count("RecordAllCount"), INT_MAX);
    play.WriteRecords(0, 5, 40);
    EXPECT_EQ(Count("RecordCount_0_5"), INT_MAX);
    EXPECT_EQ(Count("RecordAllCount"), INT_MAX);
}

TEST_F(PlayRecords, DifficultiesKeepTheirOwnRecords) {
    StartLevel(0, 12).WriteRecords(0, 12, 50);
    engine_.reset();
    StartLevel(1, 12).WriteRecords(1, 12, 30);
    EXPECT_EQ(Time("RecordTime_0_12"), 50);
    EXPECT_EQ(Time("RecordTime_1_12"), 30);
    EXPECT_EQ(Count("RunMaxLevel_0"), 13);
    EXPECT_EQ(Count("RunMaxLevel_1"), 13);
}

// As after level selection read the difficulty: memory and store agree.
TEST_F(PlayRecords, TheUnlockedLevelGrowsWithTheLevelAtTheFront) {
    Seed({}, {{"RunMaxLevel_0", 7}});
    LevelScript::RunMaxLevel = 7;
    PlayScript& play = StartLevel(0, 7);
    play.WriteRecords(0, 7, 20);
    EXPECT_EQ(Count("RunMaxLevel_0"), 8);
    EXPECT_EQ(LevelScript::RunMaxLevel, 7);
    play.WriteRecords(0, 3, 20);
    EXPECT_EQ(Count("RunMaxLevel_0"), 8);
    play.WriteRecords(0, 139, 20);
    EXPECT_EQ(Count("RunMaxLevel_0"), 140);
}

// A play entered without level selection has a stale value in memory; the
// stored unlocked level must not fall below what the player has won.
TEST_F(PlayRecords, AStaleUnlockInMemoryNeverLowersTheStoredOne) {
    Seed({}, {{"RunMaxLevel_0", 10}});
    PlayScript& play = StartLevel(0, 3);
    play.WriteRecords(0, 3, 20);
    EXPECT_EQ(Count("RunMaxLevel_0"), 10);
    EXPECT_EQ(LevelScript::RunMaxLevel, 3);
    play.WriteRecords(0, 10, 20);
    EXPECT_EQ(Count("RunMaxLevel_0"), 11);
}

}  // namespace
}  // namespace game::test
