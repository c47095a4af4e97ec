// Which definition each difficulty and level index reads, told by facts known
// apart from the tables: each level is a different one, and a few levels are
// known by their outline or their extra tray entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/level/DefinitionFormat.h"
#include "game/level/LevelOutlines.h"
#include "game/level/LevelTables.h"

namespace game {
namespace {

std::string_view OutlineName(std::string_view definition) {
    const Outline* outline = FindOutline(ReadLevelModel(definition).BoardCells());
    return outline ? outline->name : "no outline";
}

bool HasExtraTrayEntry(std::string_view definition) {
    return ReadDefinitionParts(definition).trayEntries.size() >
           ReadLevelModel(definition).pieces.size();
}

TEST(LevelTables, EveryIndexReadsADifferentDefinitionAndIndexesOutsideReadNone) {
    std::set<std::string_view> seen;
    for (int diff = 0; diff < 2; ++diff) {
        for (int rel = 0; rel < kLevelsPerDifficulty; ++rel) {
            const std::string_view definition = LevelDefinition(diff, rel);
            EXPECT_FALSE(definition.empty()) << diff << " " << rel;
            EXPECT_TRUE(seen.insert(definition).second) << diff << " " << rel << " repeats";
        }
        EXPECT_TRUE(LevelDefinition(diff, -1).empty());
        EXPECT_TRUE(LevelDefinition(diff, kLevelsPerDifficulty).empty());
    }
}

// A wrong table or a shifted entry would move these away from their levels.
TEST(LevelTables, LevelsKnownByTheirOutlineAreAtTheirIndexes) {
    struct Case {
        int diff, rel;
        std::string_view outline;
    };
    const Case cases[] = {
        {0, 0, "19 cells"},         {0, 27, "30 cells"},
        {0, 138, "51 cells, full"}, {0, 139, "51 cells, notched"},
        {1, 0, "30 cells"},         {1, 19, "51 cells, full"},
        {1, 48, "30 cells"},        {1, 52, "30 cells"},
        {1, 56, "30 cells"},        {5, 56, "30 cells"},
        {-1, 19, "51 cells, full"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OutlineName(LevelDefinition(c.diff, c.rel)), c.outline) << c.diff << " " << c.rel;
}

TEST(LevelTables, ExtraTrayEntriesAreExactlyWhereTheLevelSetHasThem) {
    std::vector<std::pair<int, int>> extra;
    for (int diff = 0; diff < 2; ++diff)
        for (int rel = 0; rel < kLevelsPerDifficulty; ++rel)
            if (HasExtraTrayEntry(LevelDefinition(diff, rel))) extra.emplace_back(diff, rel);
    EXPECT_EQ(extra, (std::vector<std::pair<int, int>>{
                         {0, 27}, {0, 29}, {0, 61}, {0, 66}, {0, 108}, {1, 46}}));
}

}  // namespace
}  // namespace game
