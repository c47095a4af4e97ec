#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/level/BoardModel.h"
#include "game/level/LevelTables.h"

namespace game {
namespace {

using CellMap = std::map<std::pair<int, int>, char>;  // (row, column) -> identifier

// Every position of cellCodes that holds a board cell.
CellMap BoardCells(const BoardModel& board) {
    CellMap cells;
    for (int r = 0; r < BoardModel::kGrid; ++r) {
        for (int c = 0; c < BoardModel::kGrid; ++c) {
            if (board.cellCodes[r][c] != BoardModel::kNoCell)
                cells[{r, c}] = static_cast<char>(board.cellCodes[r][c]);
        }
    }
    return cells;
}

BoardModel Parse(std::string_view definition) {
    BoardModel board;
    ParseDefinition(board, definition);
    return board;
}

BoardModel ParseLevel(int diff, int rel) { return Parse(LevelDefinition(diff, rel)); }

TEST(BoardModel, FirstEasyLevelParsesToThreePiecesOnNineteenCells) {
    auto board = ParseLevel(0, 0);
    EXPECT_EQ(board.width, 18);
    EXPECT_EQ(board.height, 14);
    const CellMap expected = {{{9, 5}, '0'},  {{9, 13}, '1'}, {{8, 4}, '0'},  {{8, 6}, '0'},
                              {{8, 12}, '1'}, {{8, 14}, '1'}, {{7, 3}, '0'},  {{7, 5}, '2'},
                              {{7, 7}, '2'},  {{7, 9}, '2'},  {{7, 11}, '2'}, {{7, 13}, '2'},
                              {{7, 15}, '1'}, {{6, 4}, '0'},  {{6, 6}, '0'},  {{6, 12}, '1'},
                              {{6, 14}, '1'}, {{5, 5}, '0'},  {{5, 13}, '1'}};
    EXPECT_EQ(BoardCells(board), expected);
    EXPECT_EQ(board.cellCodes[9][5], 48);
    EXPECT_EQ(board.cellCodes[7][9], 50);
    const int trayX[] = {14, 6, 18, 0}, trayY[] = {4, 4, 2, 0};
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(board.trayCol[p], trayX[p]) << p;
        EXPECT_EQ(board.trayRow[p], trayY[p]) << p;
    }
}

TEST(BoardModel, PieceIndexOfTheFirstEasyLevel) {
    auto board = ParseLevel(0, 0);
    ASSERT_EQ(IndexPieces(board), 3);
    const int minX[] = {3, 12, 5}, maxX[] = {6, 15, 13}, minY[] = {5, 5, 7}, maxY[] = {9, 9, 7};
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(board.minCol[p], minX[p]) << p;
        EXPECT_EQ(board.maxCol[p], maxX[p]) << p;
        EXPECT_EQ(board.minRow[p], minY[p]) << p;
        EXPECT_EQ(board.maxRow[p], maxY[p]) << p;
    }
    for (int p = 3; p < BoardModel::kBuiltSlots; ++p) {
        EXPECT_EQ(board.minCol[p], 100);
        EXPECT_EQ(board.maxCol[p], -100);
        EXPECT_EQ(board.minRow[p], 100);
        EXPECT_EQ(board.maxRow[p], -100);
    }
    const CellMap cells = BoardCells(board);
    for (int r = 0; r <= 14; ++r) {
        for (int c = 0; c <= 18; ++c) {
            const auto it = cells.find({r, c});
            const int expected = it == cells.end() ? -1 : it->second - '0';
            EXPECT_EQ(board.solutionPiece[r][c], expected) << r << "," << c;
        }
    }
}

TEST(BoardModel, TwelvePiecesUseAAndB) {
    auto board = ParseLevel(1, 19);
    ASSERT_EQ(IndexPieces(board), 12);
    EXPECT_EQ(board.cellCodes[9][5], 'a');
    EXPECT_EQ(board.solutionPiece[9][5], 10);
    EXPECT_EQ(board.cellCodes[10][4], 'b');
    EXPECT_EQ(board.solutionPiece[10][4], 11);
    EXPECT_EQ(board.trayCol[10], 10);
    EXPECT_EQ(board.trayRow[10], 0);
    EXPECT_EQ(board.trayCol[11], 4);
    EXPECT_EQ(board.trayRow[11], 7);
    const CellMap cells = BoardCells(board);
    EXPECT_EQ(cells.size(), 51u);
    for (const auto& [at, id] : cells) EXPECT_TRUE(at.first >= 4 && at.first <= 10) << at.first;
}

TEST(BoardModel, TrayEntryWithoutPieceSetsOnlyItsPosition) {
    auto board = ParseLevel(0, 27);
    EXPECT_EQ(IndexPieces(board), 6);
    EXPECT_EQ(board.trayCol[6], 6);
    EXPECT_EQ(board.trayRow[6], 2);
    EXPECT_EQ(board.minCol[6], 100);
    EXPECT_EQ(board.trayCol[7], 0);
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
    auto board = Parse(c.definition);
    EXPECT_EQ(board.width, c.width);
    EXPECT_EQ(board.height, c.height);
    EXPECT_EQ(BoardCells(board), c.cells);
}

INSTANTIATE_TEST_SUITE_P(
    BoardModel, ParseCases,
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

TEST(BoardModel, PieceScanStaysInsideTheGridForTheLargestBoard) {
    auto board = Parse(Rows(30, std::string(30, '0')));
    ASSERT_EQ(IndexPieces(board), 1);
    for (int i = 0; i < BoardModel::kGrid; ++i) {
        EXPECT_EQ(board.solutionPiece[BoardModel::kMaxExtent][i], -1);
        EXPECT_EQ(board.solutionPiece[i][BoardModel::kMaxExtent], -1);
    }
    EXPECT_EQ(board.maxCol[0], 18);
    EXPECT_EQ(board.maxRow[0], 18);
}

TEST(BoardModel, TrayEntries) {
    auto board = Parse("la,04,05-l0,a1,02-l1,4,05-lk,08,09-lz,08,09-0.1-");
    EXPECT_EQ(board.trayCol[10], 4);
    EXPECT_EQ(board.trayRow[10], 5);
    EXPECT_EQ(board.trayCol[0], 10 * ('a' - '0') + 1);  // digits are not tested
    EXPECT_EQ(board.trayRow[0], 2);
    EXPECT_EQ(board.trayCol[1], 0);  // shorter than eight characters
    for (int p = 11; p < BoardModel::kSlots; ++p) EXPECT_EQ(board.trayCol[p], 0) << p;
}

TEST(BoardModel, MissingIdentifiersLeaveNoGapInPieceIndexes) {
    auto board = Parse("0.2.5-");
    ASSERT_EQ(IndexPieces(board), 3);
    EXPECT_EQ(board.solutionPiece[0][2], 1);
    EXPECT_EQ(board.solutionPiece[0][4], 2);
    EXPECT_EQ(board.minCol[2], 4);
}

}  // namespace
}  // namespace game
