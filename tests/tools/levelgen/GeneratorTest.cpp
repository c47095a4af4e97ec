#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "Generator.h"
#include "LevelDesign.h"
#include "TableWriter.h"

namespace levelgen {
namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Definitions(const std::vector<game::LevelEntry>& levels) {
    std::vector<std::string> definitions;
    for (const game::LevelEntry& level : levels) definitions.push_back(level.definition);
    return definitions;
}

TEST(Generator, DefaultSeedReproducesTheCommittedTablesByteForByte) {
    const std::vector<game::LevelEntry> levels = GenerateLevels(kDefaultSeed, 4);
    for (const game::TableContent& table : game::TableContents()) {
        const std::string path = std::string(HEXFILL_LEVEL_TABLES) + "/" + TableFileName(table);
        EXPECT_EQ(WriteTable(table, levels, kDefaultSeed), ReadFile(path)) << path;
    }
}

TEST(Generator, SameSeedGivesTheSameLevelsWhateverTheThreads) {
    EXPECT_EQ(Definitions(GenerateLevels(7, 1)), Definitions(GenerateLevels(7, 8)));
}

TEST(Generator, AnotherSeedGivesOtherLevelsThatKeepEveryRule) {
    const std::vector<game::LevelEntry> levels = GenerateLevels(7, 8);
    const std::vector<game::LevelFault> faults = game::CheckLevelSet(levels);
    for (const game::LevelFault& fault : faults) ADD_FAILURE() << fault.where << ": " << fault.what;
    EXPECT_NE(Definitions(levels), Definitions(GenerateLevels(kDefaultSeed, 8)));
}

TEST(Generator, DesignDependsOnlyOnOutlinePiecesAndSeed) {
    const Design a = DesignLevel(game::OutlineId::k48, 12, 99);
    const Design b = DesignLevel(game::OutlineId::k48, 12, 99);
    EXPECT_EQ(game::WriteDefinition(a.level.pieces, a.level.tray),
              game::WriteDefinition(b.level.pieces, b.level.tray));
    EXPECT_EQ(a.effort, b.effort);
    EXPECT_EQ(a.level.pieces.size(), 12u);
}

}  // namespace
}  // namespace levelgen
