#include <gtest/gtest.h>

#include "game/level/LevelSolver.h"
#include "game/level/LevelTables.h"

namespace game {
namespace {

LevelModel Pieces(std::vector<Cells> pieces) { return {18, 14, std::move(pieces), {}}; }

TEST(LevelSolver, WorkedExamplesHaveOneSolutionTheirOwn) {
    for (auto [diff, rel] : {std::pair{0, 0}, {1, 19}, {0, 27}}) {
        const LevelModel level = ReadLevelModel(LevelDefinition(diff, rel));
        const SolveResult result = CountSolutions(level);
        EXPECT_EQ(result.solutions, 1u);
        ASSERT_EQ(result.firstSolution.size(), level.pieces.size());
        for (size_t p = 0; p < level.pieces.size(); ++p)
            EXPECT_EQ(result.firstSolution[p], AnchorOf(level.pieces[p]));
    }
}

TEST(LevelSolver, CountsEveryOrderOfPiecesThatFits) {
    // A row of seven cells: the four-cell and the three-cell line fit in either order.
    const LevelModel level = Pieces({{{0, 0}, {0, 2}, {0, 4}, {0, 6}}, {{0, 8}, {0, 10}, {0, 12}}});
    EXPECT_EQ(CountSolutions(level).solutions, 2u);
    EXPECT_EQ(CountSolutions(level, 1).solutions, 1u);
}

TEST(LevelSolver, PiecesAreNeverTurned) {
    // Two triangles on a strip of six cells: swapping them would need each turned over.
    const LevelModel level = Pieces({{{0, 0}, {0, 2}, {1, 1}}, {{0, 4}, {1, 3}, {1, 5}}});
    EXPECT_EQ(CountSolutions(level).solutions, 1u);
}

TEST(LevelSolver, SameShapesCountOncePerAssignment) {
    const LevelModel level = Pieces({{{0, 0}, {0, 2}}, {{0, 4}, {0, 6}}});
    EXPECT_EQ(CountSolutions(level).solutions, 2u);
}

// Cells (0, 0), (0, 2), (0, 4) and (1, 1), counted by hand: the pair on (0, 0) and (1, 1),
// then the bar, solve it (two pieces); the bar put first on (0, 0) leaves (0, 4) to the
// pair, which finds no (1, 5) there (one piece more).
TEST(LevelSolver, DifficultyMeasureCountsThePiecesPutDownInDeadEndsToo) {
    const LevelModel level = Pieces({{{0, 0}, {1, 1}}, {{0, 2}, {0, 4}}});
    EXPECT_EQ(DifficultyMeasure(level), 3u);
    EXPECT_EQ(CountSolutions(level, 1).nodes, 2u) << "a search stopped at its solution";
    EXPECT_GT(DifficultyMeasure(ReadLevelModel(LevelDefinition(1, 19))),
              DifficultyMeasure(ReadLevelModel(LevelDefinition(0, 0))));
}

}  // namespace
}  // namespace game
