#include <gtest/gtest.h>

#include <string>

#include "game/level/LevelCheck.h"
#include "game/level/LevelTables.h"

namespace game {
namespace {

std::string Level(int diff, int rel) { return std::string(LevelDefinition(diff, rel)); }

// Tray entries, then `rows` as text rows 4 on (padded with "."), in 14 rows of 18.
std::string Drawn(const std::vector<std::string>& tray, const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& entry : tray) text += entry + "-";
    for (int k = 0; k < 14; ++k) {
        std::string row = k >= 4 && k - 4 < static_cast<int>(rows.size()) ? rows[k - 4] : "";
        text += row + std::string(18 - row.size(), '.') + "-";
    }
    return text;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

// Tray entries take the first segments, nine characters each with their "-".
std::string WithTrayEntry(std::string text, size_t i, const std::string& entry) {
    return text.replace(9 * i, 8, entry);
}

std::string TrayEntryText(const std::string& text, size_t i) { return text.substr(9 * i, 8); }

struct BrokenCase {
    const char* name;
    LevelAddress address;
    std::string definition;
    std::string fault;
};

class BrokenLevels : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenLevels, NameWhatFails) {
    const BrokenCase& c = GetParam();
    const std::vector<std::string> faults = CheckLevel(c.address, c.definition).faults;
    bool found = false;
    for (const std::string& fault : faults)
        found = found || fault.find(c.fault) != std::string::npos;
    EXPECT_TRUE(found) << testing::PrintToString(faults);
}

const std::string kEmptyRow = "..................-";
const std::vector<std::string> kTwoLines = {"l0,04,00", "l1,14,00"};

INSTANTIATE_TEST_SUITE_P(
    LevelCheck, BrokenLevels,
    testing::Values(
        BrokenCase{"Empty", {0, 1}, "", "breaks the format: definition is empty"},
        BrokenCase{"NoFinalHyphen",
                   {0, 1},
                   Level(0, 1).substr(0, Level(0, 1).size() - 1),
                   "does not end with \"-\""},
        BrokenCase{"ShortRow",
                   {0, 1},
                   Replaced(Level(0, 1), kEmptyRow, ".................-"),
                   "has 17 characters, not 18"},
        BrokenCase{"ThirteenRows",
                   {0, 1},
                   Replaced(Level(0, 1), kEmptyRow, ""),
                   "has 13 board rows, not 14"},
        BrokenCase{"LetterE",
                   {0, 1},
                   Replaced(Level(0, 1), kEmptyRow, "........e.........-"),
                   "holds \"e\""},
        BrokenCase{"EmptySegment",
                   {0, 1},
                   Replaced(Level(0, 1), kEmptyRow, kEmptyRow + "-"),
                   "has an empty segment before the end"},
        BrokenCase{"BadTrayEntry",
                   {0, 1},
                   WithTrayEntry(Level(0, 1), 0, "l0,4,045"),
                   "is not of the form lI,CC,RR"},
        BrokenCase{
            "TrayEntryAfterRow",
            {0, 1},
            Replaced(Level(0, 1), kEmptyRow, kEmptyRow + TrayEntryText(Level(0, 1), 0) + "-"),
            "after a board row"},
        BrokenCase{"PieceTooLarge",
                   {0, 1},
                   Drawn({"l0,04,00"}, {"...0.0.0.0.0.0.0..", "....0"}),
                   "piece 0 has 8 cells, not 4 to 7"},
        BrokenCase{"PieceApart",
                   {0, 1},
                   Drawn({"l0,04,00"}, {"...0...0.0.0"}),
                   "piece 0 is not connected"},
        BrokenCase{"OffLattice",
                   {0, 1},
                   Drawn({"l0,04,00"}, {"....0.0.0.0"}),
                   "piece 0 has a cell where row + column is odd"},
        BrokenCase{"SameShapes",
                   {0, 1},
                   Drawn(kTwoLines, {"...0.0.0.0.1.1.1.1"}),
                   "piece 0 and piece 1 have the same shape"},
        BrokenCase{"TwoSolutions",
                   {0, 1},
                   Drawn(kTwoLines, {"...0.0.0.0.1.1.1"}),
                   "has more than one solution"},
        BrokenCase{"IdentifierGap",
                   {0, 1},
                   Drawn(kTwoLines, {"...0.0.0.0.2.2.2"}),
                   "board identifiers \"02\" are not the first 2"},
        BrokenCase{"UnknownOutline",
                   {0, 1},
                   Drawn(kTwoLines, {"...0.0.0.0.1.1.1"}),
                   "board outline is none of the nine outlines"},
        BrokenCase{"TrayTouch",
                   {0, 1},
                   Drawn({"l0,04,00", "l1,12,00"}, {"...0.0.0.0", "....1.1.1.1"}),
                   "tray is not clean: piece 0 and piece 1 touch in the tray"},
        BrokenCase{"TrayOrder",
                   {0, 1},
                   WithTrayEntry(WithTrayEntry(Level(0, 1), 0, TrayEntryText(Level(0, 1), 1)), 1,
                                 TrayEntryText(Level(0, 1), 0)),
                   "tray entry 0 is for 1, not 0 (entries go in identifier order)"},
        BrokenCase{"TrayOddColumn",
                   {0, 1},
                   WithTrayEntry(Level(0, 1), 0, "l0,05,00"),
                   "tray entry of 0 is not at an even column 4 to 28 and a row 0 to 11"},
        BrokenCase{"TrayShared",
                   {0, 1},
                   WithTrayEntry(Level(0, 1), 1, "l1" + TrayEntryText(Level(0, 1), 0).substr(2)),
                   "tray entry of 1 shares its tray position with another"},
        BrokenCase{"ExtraEntryMissing",
                   {0, 29},
                   Replaced(Level(0, 29), TrayEntryText(Level(0, 29), 0) + "-", ""),
                   "tray entries, not"},
        BrokenCase{"OutlineNotHere", {1, 0}, Level(1, 1), "outline, which this level may not"},
        BrokenCase{
            "PiecesNotInTable", {0, 1}, Level(1, 1), "; LevelTableA0 holds levels of 3, 6, 7"}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return info.param.name; });

TEST(LevelCheck, ExtraTrayEntryOnlyWhereDue) {
    const std::string level = Level(0, 27);
    EXPECT_TRUE(CheckLevel({0, 27}, level).faults.empty());
    const std::vector<std::string> faults = CheckLevel({0, 28}, level).faults;
    ASSERT_FALSE(faults.empty());
    EXPECT_EQ(faults[0], "has 7 tray entries, not 6 (one per piece)");
}

TEST(LevelCheck, GoodLevelReportsItsSearchEffort) {
    const LevelReport report = CheckLevel({1, 19}, Level(1, 19));
    EXPECT_TRUE(report.faults.empty()) << testing::PrintToString(report.faults);
    EXPECT_GT(report.effort, 0u);
}

}  // namespace
}  // namespace game
