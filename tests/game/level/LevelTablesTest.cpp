#include <gtest/gtest.h>

#include "game/level/LevelTables.h"

namespace game {
namespace {

TEST(LevelTables, EachIndexReadsItsTableEntry) {
    struct Case {
        int diff, rel;
        std::string_view expected;
    };
    const Case cases[] = {
        {0, 0, LevelTableA0::TabDef[0]},    {0, 49, LevelTableA0::TabDef[49]},
        {0, 50, LevelTableA1::TabDef[0]},   {0, 99, LevelTableA1::TabDef[49]},
        {0, 100, LevelTableA2::TabDef[0]},  {0, 139, LevelTableA2::TabDef[39]},
        {1, 0, LevelTableB0::TabDef[0]},    {1, 50, LevelTableB1::TabDef[0]},
        {1, 139, LevelTableB2::TabDef[39]}, {5, 120, LevelTableB2::TabDef[20]},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LevelDefinition(c.diff, c.rel), c.expected) << c.diff << " " << c.rel;
}

TEST(LevelTables, EveryEntryIsFilledAndIndexesOutsideAreEmpty) {
    for (int diff = 0; diff < 2; ++diff) {
        for (int rel = 0; rel < kLevelsPerDifficulty; ++rel)
            EXPECT_FALSE(LevelDefinition(diff, rel).empty());
        EXPECT_TRUE(LevelDefinition(diff, -1).empty());
        EXPECT_TRUE(LevelDefinition(diff, kLevelsPerDifficulty).empty());
    }
}

}  // namespace
}  // namespace game
