#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "game/level/LevelTables.h"
#include "game/play/PlayScript.h"

namespace game {
namespace {

using CellMap = std::map<std::pair<int, int>, char>;  // (row, column) -> identifier

// Every position of DefLocTab that holds a board cell.
CellMap BoardCells(const PlayScript& play) {
    CellMap cells;
    for (int r = 0; r < PlayScript::kGrid; ++r) {
        for (int c = 0; c < PlayScript::kGrid; ++c) {
            if (play.DefLocTab[r][c] != PlayScript::kNoCell)
                cells[{r, c}] = static_cast<char>(play.DefLocTab[r][c]);
        }
    }
    return cells;
}

std::unique_ptr<PlayScript> Parse(std::string_view definition) {
    auto play = std::make_unique<PlayScript>();
    play->CopyDefinitionToBuffers(definition);
    return play;
}

std::unique_ptr<PlayScript> ParseLevel(int diff, int rel) {
    auto play = std::make_unique<PlayScript>();
    play->SelDiff = diff;
    play->CopyDataToBuffers(rel);
    return play;
}

TEST(PlayScriptLevel, FirstEasyLevelParsesToThreePiecesOnNineteenCells) {
    auto play = ParseLevel(0, 0);
    EXPECT_EQ(play->LocFrameMaxX, 18);
    EXPECT_EQ(play->LocFrameMaxY, 14);
    const CellMap expected = {{{9, 5}, '0'},  {{9, 13}, '1'}, {{8, 4}, '0'},  {{8, 6}, '0'},
                              {{8, 12}, '1'}, {{8, 14}, '1'}, {{7, 3}, '0'},  {{7, 5}, '2'},
                              {{7, 7}, '2'},  {{7, 9}, '2'},  {{7, 11}, '2'}, {{7, 13}, '2'},
                              {{7, 15}, '1'}, {{6, 4}, '0'},  {{6, 6}, '0'},  {{6, 12}, '1'},
                              {{6, 14}, '1'}, {{5, 5}, '0'},  {{5, 13}, '1'}};
    EXPECT_EQ(BoardCells(*play), expected);
    EXPECT_EQ(play->DefLocTab[9][5], 48);
    EXPECT_EQ(play->DefLocTab[7][9], 50);
    const int trayX[] = {14, 6, 18, 0}, trayY[] = {4, 4, 2, 0};
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(play->LocTabExtPosX[p], trayX[p]) << p;
        EXPECT_EQ(play->LocTabExtPosY[p], trayY[p]) << p;
    }
}

TEST(PlayScriptLevel, PieceIndexOfTheFirstEasyLevel) {
    auto play = ParseLevel(0, 0);
    ASSERT_EQ(play->GetBufferMastCubes(), 3);
    const int minX[] = {3, 12, 5}, maxX[] = {6, 15, 13}, minY[] = {5, 5, 7}, maxY[] = {9, 9, 7};
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(play->MastCubeMinX[p], minX[p]) << p;
        EXPECT_EQ(play->MastCubeMaxX[p], maxX[p]) << p;
        EXPECT_EQ(play->MastCubeMinY[p], minY[p]) << p;
        EXPECT_EQ(play->MastCubeMaxY[p], maxY[p]) << p;
    }
    for (int p = 3; p < PlayScript::kPieceSlots; ++p) {
        EXPECT_EQ(play->MastCubeMinX[p], 100);
        EXPECT_EQ(play->MastCubeMaxX[p], -100);
        EXPECT_EQ(play->MastCubeMinY[p], 100);
        EXPECT_EQ(play->MastCubeMaxY[p], -100);
    }
    const CellMap cells = BoardCells(*play);
    for (int r = 0; r <= 14; ++r) {
        for (int c = 0; c <= 18; ++c) {
            const auto it = cells.find({r, c});
            const int expected = it == cells.end() ? -1 : it->second - '0';
            EXPECT_EQ(play->MastCubeId[r][c], expected) << r << "," << c;
        }
    }
}

TEST(PlayScriptLevel, TwelvePiecesUseAAndB) {
    auto play = ParseLevel(1, 19);
    ASSERT_EQ(play->GetBufferMastCubes(), 12);
    EXPECT_EQ(play->DefLocTab[9][5], 'a');
    EXPECT_EQ(play->MastCubeId[9][5], 10);
    EXPECT_EQ(play->DefLocTab[10][4], 'b');
    EXPECT_EQ(play->MastCubeId[10][4], 11);
    EXPECT_EQ(play->LocTabExtPosX[10], 10);
    EXPECT_EQ(play->LocTabExtPosY[10], 0);
    EXPECT_EQ(play->LocTabExtPosX[11], 4);
    EXPECT_EQ(play->LocTabExtPosY[11], 7);
    const CellMap cells = BoardCells(*play);
    EXPECT_EQ(cells.size(), 51u);
    for (const auto& [at, id] : cells) EXPECT_TRUE(at.first >= 4 && at.first <= 10) << at.first;
}

TEST(PlayScriptLevel, AnyNonZeroDifficultyReadsTheHardTables) {
    auto hard = ParseLevel(1, 19);
    auto other = ParseLevel(2, 19);
    EXPECT_EQ(BoardCells(*other), BoardCells(*hard));
}

TEST(PlayScriptLevel, TrayEntryWithoutPieceSetsOnlyItsPosition) {
    auto play = ParseLevel(0, 27);
    EXPECT_EQ(play->GetBufferMastCubes(), 6);
    EXPECT_EQ(play->LocTabExtPosX[6], 6);
    EXPECT_EQ(play->LocTabExtPosY[6], 2);
    EXPECT_EQ(play->MastCubeMinX[6], 100);
    EXPECT_EQ(play->LocTabExtPosX[7], 0);
}

struct ParseCase {
    const char* name;
    std::string definition;
    int width, height;
    CellMap cells;
};

std::string Rows(int count, const std::string& row) {
    std::string text;
    for (int k = 0; k < count; ++k) text += row + "-";
    return text;
}

class ParseCases : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseCases, GridAndExtent) {
    const ParseCase& c = GetParam();
    auto play = Parse(c.definition);
    EXPECT_EQ(play->LocFrameMaxX, c.width);
    EXPECT_EQ(play->LocFrameMaxY, c.height);
    EXPECT_EQ(BoardCells(*play), c.cells);
}

INSTANTIATE_TEST_SUITE_P(
    PlayScriptLevel, ParseCases,
    testing::Values(
        ParseCase{"Empty", "", 0, 0, {}},
        ParseCase{"ESkippedWithoutAdvancing", "0e.1-", 4, 1, {{{0, 0}, '0'}, {{0, 2}, '1'}}},
        ParseCase{"OtherLettersSkipped", "c.i.h-", 5, 1, {{{0, 0}, 'c'}, {{0, 3}, 'h'}}},
        ParseCase{"TrayEntriesAmongRows",
                  "l0,04,02-0.0-l1,06,03-.1.1-",
                  3,
                  2,
                  {{{1, 0}, '0'}, {{1, 2}, '0'}, {{0, 1}, '1'}, {{0, 3}, '1'}}},
        ParseCase{
            "EmptySegmentEndsTheDefinition", "0.0--.1.1-", 3, 1, {{{0, 0}, '0'}, {{0, 2}, '0'}}},
        ParseCase{
            "ShortSegmentEndsTheDefinition", "0.0-ab-.1.1-", 3, 1, {{{0, 0}, '0'}, {{0, 2}, '0'}}},
        ParseCase{"WidthIsTheFirstRowsLength",
                  "0.0-.1.1.1-",
                  3,
                  2,
                  {{{1, 0}, '0'}, {{1, 2}, '0'}, {{0, 1}, '1'}, {{0, 3}, '1'}, {{0, 5}, '1'}}},
        ParseCase{"PositionsBeyondNineteenColumnsIgnored",
                  "0.0.0.0.0.0.0.0.0.0.0.0.0-",
                  19,
                  1,
                  {{{0, 0}, '0'},
                   {{0, 2}, '0'},
                   {{0, 4}, '0'},
                   {{0, 6}, '0'},
                   {{0, 8}, '0'},
                   {{0, 10}, '0'},
                   {{0, 12}, '0'},
                   {{0, 14}, '0'},
                   {{0, 16}, '0'},
                   {{0, 18}, '0'}}},
        ParseCase{"RowsBeyondNineteenIgnored", Rows(19, "0..") + Rows(6, "1.."), 3, 19,
                  [] {
                      CellMap cells;
                      for (int r = 0; r < 19; ++r) cells[{r, 0}] = '0';
                      return cells;
                  }()}),
    [](const testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

TEST(PlayScriptLevel, PieceScanStaysInsideTheGridForTheLargestBoard) {
    auto play = Parse(Rows(30, std::string(30, '0')));
    ASSERT_EQ(play->GetBufferMastCubes(), 1);
    for (int i = 0; i < PlayScript::kGrid; ++i) {
        EXPECT_EQ(play->MastCubeId[PlayScript::kMaxExtent][i], -1);
        EXPECT_EQ(play->MastCubeId[i][PlayScript::kMaxExtent], -1);
    }
    EXPECT_EQ(play->MastCubeMaxX[0], 18);
    EXPECT_EQ(play->MastCubeMaxY[0], 18);
}

TEST(PlayScriptLevel, LevelIndexOutsideTheTablesGivesAnEmptyDefinition) {
    for (int rel : {-1, 140, 100000}) {
        auto play = std::make_unique<PlayScript>();
        play->LocTabExtPosX[0] = 7;
        play->CopyDataToBuffers(rel);
        EXPECT_EQ(play->LocFrameMaxX, 0) << rel;
        EXPECT_EQ(play->LocFrameMaxY, 0) << rel;
        EXPECT_TRUE(BoardCells(*play).empty()) << rel;
        EXPECT_EQ(play->LocTabExtPosX[0], 7) << rel;
        EXPECT_EQ(play->GetBufferMastCubes(), 0) << rel;
    }
}

TEST(PlayScriptLevel, TrayEntries) {
    auto play = Parse("la,04,05-l0,a1,02-l1,4,05-lk,08,09-lz,08,09-0.1-");
    EXPECT_EQ(play->LocTabExtPosX[10], 4);
    EXPECT_EQ(play->LocTabExtPosY[10], 5);
    EXPECT_EQ(play->LocTabExtPosX[0], 10 * ('a' - '0') + 1);  // digits are not tested
    EXPECT_EQ(play->LocTabExtPosY[0], 2);
    EXPECT_EQ(play->LocTabExtPosX[1], 0);  // shorter than eight characters
    for (int p = 11; p < PlayScript::DefMastCubeMax; ++p) EXPECT_EQ(play->LocTabExtPosX[p], 0) << p;
}

TEST(PlayScriptLevel, MissingIdentifiersLeaveNoGapInPieceIndexes) {
    auto play = Parse("0.2.5-");
    ASSERT_EQ(play->GetBufferMastCubes(), 3);
    EXPECT_EQ(play->MastCubeId[0][2], 1);
    EXPECT_EQ(play->MastCubeId[0][4], 2);
    EXPECT_EQ(play->MastCubeMinX[2], 4);
}

}  // namespace
}  // namespace game
