#include <gtest/gtest.h>

#include "game/level/TrayLayout.h"

namespace game {
namespace {

// Cells at solution (5, 7), (6, 4), (6, 6): the anchor is (5, 7), not the leftmost (6, 4).
const Cells kPiece = {{6, 4}, {6, 6}, {5, 7}};

TEST(TrayLayout, AnchorRestsOnTheEntryAndOtherCellsRiseToSmallerTrayRows) {
    EXPECT_EQ(TrayCells(kPiece, {10, 4}), (Cells{{3, 7}, {3, 9}, {4, 10}}));
}

TEST(TrayLayout, OddTrayRowMovesTheRestingPointOneColumnLeft) {
    EXPECT_EQ(TrayCells(kPiece, {10, 5}), (Cells{{4, 6}, {4, 8}, {5, 9}}));
}

TEST(TrayLayout, CleanTrayFaults) {
    const Cells line = {{0, 0}, {0, 2}};
    struct Case {
        std::vector<TrayPosition> tray;
        std::string fault;
    };
    const Case cases[] = {
        {{{4, 0}, {10, 0}}, ""},
        {{{4, 0}, {8, 0}}, "piece 0 and piece 1 touch in the tray"},
        {{{4, 0}, {8, 1}}, "piece 0 and piece 1 touch in the tray"},
        {{{4, 0}, {28, 0}}, "piece 1 reaches tray row 0, column 30, outside the tray"},
        {{{4, 0}, {10, 12}}, "piece 1 reaches tray row 12, column 10, outside the tray"},
    };
    for (const Case& c : cases) {
        const LevelModel level{18, 14, {line, line}, c.tray};
        EXPECT_EQ(TrayFault(level), c.fault) << c.tray[1].col << "," << c.tray[1].row;
    }
}

TEST(TrayLayout, EntryPositions) {
    EXPECT_TRUE(IsTrayEntryPosition({4, 0}));
    EXPECT_TRUE(IsTrayEntryPosition({28, 11}));
    EXPECT_FALSE(IsTrayEntryPosition({2, 0}));
    EXPECT_FALSE(IsTrayEntryPosition({5, 0}));
    EXPECT_FALSE(IsTrayEntryPosition({30, 0}));
    EXPECT_FALSE(IsTrayEntryPosition({4, 12}));
}

}  // namespace
}  // namespace game
