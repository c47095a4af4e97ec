// The board in play without a scene: where pieces fit, what covering and
// freeing do, and when the board is full, on the tests' small board (FixtureBoard.h)
// and on the three example levels of the level format.
#include <gtest/gtest.h>

#include "FixtureBoard.h"
#include "game/level/Board.h"
#include "game/level/LevelTables.h"

namespace game {
namespace {

Board BoardOf(std::string_view definition) {
    BoardModel level;
    ParseDefinition(level, definition);
    IndexPieces(level);
    return Board(level);
}

// Every piece on its place in the solution.
void PlaceSolution(Board& board) {
    for (int k = 0; k < board.PieceCount(); ++k) board.Place(k, board.SolutionOf(k));
}

TEST(Board, PiecesAreTheirSolutionCellsAnchorFirst) {
    const Board board = BoardOf(test::kFixtureBoard);
    ASSERT_EQ(board.PieceCount(), 5);
    EXPECT_EQ(board.SolutionOf(0), (Cells{{5, 3}, {5, 5}, {5, 7}, {5, 9}}));
    EXPECT_EQ(board.SolutionOf(3), (Cells{{6, 12}, {7, 13}, {8, 12}}));
    EXPECT_EQ(board.SolutionOf(4), (Cells{{9, 5}, {9, 7}, {10, 6}}));
    EXPECT_EQ(board.Moved(4, {5, 3}), (Cells{{5, 3}, {5, 5}, {6, 4}}));
    EXPECT_EQ(board.FreeCells().size(), 15u);
}

struct FitCase {
    const char* what;
    int piece;
    Cell anchor;
    bool fits;
};

// Piece 0 lies on its solution place; every other cell is free.
TEST(Board, WhereAPieceFits) {
    Board board = BoardOf(test::kFixtureBoard);
    board.Place(0, board.SolutionOf(0));
    for (const FitCase& c : {
             FitCase{"its own place", 2, {5, 13}, true},
             {"the equal bar's place", 0, {7, 3}, true},
             {"where it lies: its own marks do not block", 0, {5, 3}, true},
             {"columns beyond the board", 2, {5, 18}, false},
             {"a column below 0", 2, {5, -1}, false},
             {"rows beyond the board", 2, {14, 12}, false},
             {"a row below 0", 2, {-1, 12}, false},
             {"no board cell", 2, {5, 11}, false},
             {"a cell of piece 0", 2, {5, 9}, false},
             {"partly on piece 0, partly off the board", 1, {5, 5}, false},
             {"half a cell off the lattice", 3, {6, 11}, false},
             {"far outside the grid", 4, {1000000, -1000000}, false},
         })
        EXPECT_EQ(board.Fits(c.piece, board.Moved(c.piece, c.anchor)), c.fits) << c.what;
}

TEST(Board, RemovingAPieceFreesOnlyItsCells) {
    Board board = BoardOf(test::kFixtureBoard);
    board.Place(0, board.Moved(0, {7, 3}));
    board.Place(1, board.Moved(1, {5, 3}));
    EXPECT_EQ(board.CoveredBy({7, 9}), 0);
    EXPECT_EQ(board.CoveredBy({5, 3}), 1);
    EXPECT_FALSE(board.Fits(1, board.Moved(1, {7, 3})));
    board.Remove(0);
    EXPECT_EQ(board.CoveredBy({7, 9}), Board::kFree);
    EXPECT_EQ(board.CoveredBy({5, 3}), 1);
    EXPECT_TRUE(board.Fits(1, board.Moved(1, {7, 3})));
}

// Row order, then column order: the cell the full-board test names.
TEST(Board, FirstFreeCellAndFullBoard) {
    Board board = BoardOf(test::kFixtureBoard);
    EXPECT_EQ(board.FirstFreeCell(), (Cell{5, 3}));
    board.Place(0, board.SolutionOf(0));
    EXPECT_EQ(board.FirstFreeCell(), (Cell{5, 13}));
    PlaceSolution(board);
    board.Remove(2);
    EXPECT_EQ(board.FirstFreeCell(), (Cell{5, 13}));
    board.Place(2, board.SolutionOf(2));
    EXPECT_TRUE(board.IsFull());
    EXPECT_TRUE(board.FreeCells().empty());
    // The bars swapped fill it as well.
    board.Remove(0);
    board.Remove(1);
    board.Place(0, board.Moved(0, {7, 3}));
    EXPECT_FALSE(board.IsFull());
    board.Place(1, board.Moved(1, {5, 3}));
    EXPECT_TRUE(board.IsFull());
}

struct ExampleLevel {
    int diff, rel, pieces, cells;
};

// The three worked examples of the level format: each solution fills its board.
TEST(Board, ExampleLevelsFillWithTheirSolutions) {
    for (ExampleLevel e : {ExampleLevel{0, 0, 3, 19}, {1, 19, 12, 51}, {0, 27, 6, 30}}) {
        Board board = BoardOf(LevelDefinition(e.diff, e.rel));
        EXPECT_EQ(board.PieceCount(), e.pieces) << e.diff << " " << e.rel;
        EXPECT_EQ(static_cast<int>(board.FreeCells().size()), e.cells) << e.diff << " " << e.rel;
        for (int k = 0; k < board.PieceCount(); ++k) {
            EXPECT_TRUE(board.Fits(k, board.SolutionOf(k))) << k;
            board.Place(k, board.SolutionOf(k));
        }
        EXPECT_TRUE(board.IsFull()) << e.diff << " " << e.rel;
    }
}

// Easy level 1: the five-cell bar fits one cell pair to the left as well;
// the two side pieces, each on a hexagon of its own, nowhere else.
TEST(Board, FirstEasyLevelPlaces) {
    Board board = BoardOf(LevelDefinition(0, 0));
    EXPECT_EQ(board.SolutionOf(2), (Cells{{7, 5}, {7, 7}, {7, 9}, {7, 11}, {7, 13}}));
    EXPECT_TRUE(board.Fits(2, board.Moved(2, {7, 3})));
    EXPECT_FALSE(board.Fits(2, board.Moved(2, {7, 9}))) << "its end beyond the row";
    EXPECT_FALSE(board.Fits(0, board.Moved(0, {5, 7})));
    board.Place(2, board.Moved(2, {7, 3}));
    EXPECT_FALSE(board.Fits(0, board.SolutionOf(0))) << "its middle row holds the bar now";
    EXPECT_EQ(board.FirstFreeCell(), (Cell{5, 5}));
}

// Example 2's twelve pieces include "a" and "b" as pieces 10 and 11; swapping
// two pieces of different shapes never fits.
TEST(Board, TwelvePieceLevelRefusesAWrongArrangement) {
    Board board = BoardOf(LevelDefinition(1, 19));
    EXPECT_EQ(board.SolutionOf(10).size(), 4u);
    EXPECT_EQ(board.SolutionOf(11).size(), 4u);
    PlaceSolution(board);
    board.Remove(10);
    EXPECT_EQ(board.FirstFreeCell(), (Cell{9, 5}));
    EXPECT_FALSE(board.Fits(10, board.Moved(10, {9, 3}))) << "onto piece 11";
    EXPECT_TRUE(board.Fits(10, board.SolutionOf(10)));
}

}  // namespace
}  // namespace game
