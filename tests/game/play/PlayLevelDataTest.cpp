// The level in play by its difficulty: any difficulty but 0 reads the hard
// tables, and an index outside them gives an empty board.
#include <gtest/gtest.h>

#include "game/level/Board.h"
#include "game/level/LevelTables.h"

namespace game {
namespace {

BoardModel ParsedLevel(int diff, int rel) {
    BoardModel level;
    ParseDefinition(level, LevelDefinition(diff, rel));
    return level;
}

TEST(PlayLevelData, TheDifficultyChoosesTheTables) {
    BoardModel easy = ParsedLevel(0, 19), hard = ParsedLevel(1, 19), other = ParsedLevel(2, 19);
    EXPECT_EQ(IndexPieces(easy), 7);
    EXPECT_EQ(IndexPieces(hard), 12);
    EXPECT_EQ(IndexPieces(other), 12);
    EXPECT_EQ(LevelDefinition(2, 19), LevelDefinition(1, 19));
}

TEST(PlayLevelData, LevelIndexOutsideTheTablesGivesAnEmptyBoard) {
    for (int rel : {-1, kLevelsPerDifficulty, 100000}) {
        BoardModel level;
        level.trayCol[0] = 7;
        ParseDefinition(level, LevelDefinition(0, rel));
        EXPECT_EQ(level.width, 0) << rel;
        EXPECT_EQ(level.height, 0) << rel;
        EXPECT_EQ(level.trayCol[0], 7) << rel;
        EXPECT_EQ(IndexPieces(level), 0) << rel;
        EXPECT_TRUE(Board(level).IsFull()) << rel;
    }
}

}  // namespace
}  // namespace game
