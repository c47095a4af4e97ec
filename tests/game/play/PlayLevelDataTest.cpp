// The play controller's level data: the level in play by the controller's own difficulty.
#include <gtest/gtest.h>

#include <memory>

#include "game/level/LevelTables.h"
#include "game/play/PlayScript.h"

namespace game {
namespace {

std::unique_ptr<PlayScript> ParseLevel(int diff, int rel) {
    auto play = std::make_unique<PlayScript>();
    play->SelDiff = diff;
    play->CopyDataToBuffers(rel);
    return play;
}

int BoardCellCount(const PlayScript& play) {
    int n = 0;
    for (const auto& row : play.DefLocTab)
        for (int code : row) n += code != PlayScript::kNoCell;
    return n;
}

TEST(PlayLevelData, TheControllersDifficultyChoosesTheTables) {
    auto easy = ParseLevel(0, 19);
    auto hard = ParseLevel(1, 19);
    auto other = ParseLevel(2, 19);
    EXPECT_EQ(easy->GetBufferMastCubes(), 7);
    EXPECT_EQ(hard->GetBufferMastCubes(), 12);
    EXPECT_EQ(other->GetBufferMastCubes(), 12);
    for (int r = 0; r < PlayScript::kGrid; ++r)
        for (int c = 0; c < PlayScript::kGrid; ++c)
            EXPECT_EQ(other->MastCubeId[r][c], hard->MastCubeId[r][c]) << r << "," << c;
}

TEST(PlayLevelData, LevelIndexOutsideTheTablesGivesAnEmptyBoard) {
    for (int rel : {-1, kLevelsPerDifficulty, 100000}) {
        auto play = std::make_unique<PlayScript>();
        play->LocTabExtPosX[0] = 7;
        play->CopyDataToBuffers(rel);
        EXPECT_EQ(play->LocFrameMaxX, 0) << rel;
        EXPECT_EQ(play->LocFrameMaxY, 0) << rel;
        EXPECT_EQ(BoardCellCount(*play), 0) << rel;
        EXPECT_EQ(play->LocTabExtPosX[0], 7) << rel;
        EXPECT_EQ(play->GetBufferMastCubes(), 0) << rel;
    }
}

TEST(PlayLevelData, TrayEntryAndBoardRowFillTheControllersGrids) {
    auto play = std::make_unique<PlayScript>();
    play->GetBufferInfo("l3,12,05");
    play->CopyDataToBuffer(2, ".3e.3");
    EXPECT_EQ(play->LocTabExtPosX[3], 12);
    EXPECT_EQ(play->LocTabExtPosY[3], 5);
    EXPECT_EQ(play->DefLocTab[2][1], '3');
    EXPECT_EQ(play->DefLocTab[2][3], '3');
}

}  // namespace
}  // namespace game
