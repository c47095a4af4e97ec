#include <gtest/gtest.h>

#include <algorithm>

#include "game/level/LevelCheck.h"
#include "game/level/LevelModel.h"
#include "game/level/LevelOutlines.h"
#include "game/level/LevelTables.h"

namespace game {
namespace {

bool Has(const std::vector<LevelFault>& faults, const std::string& where, const std::string& what) {
    return std::any_of(faults.begin(), faults.end(), [&](const LevelFault& f) {
        return f.where == where && f.what.find(what) != std::string::npos;
    });
}

std::string Print(const std::vector<LevelFault>& faults) {
    std::string text;
    for (const LevelFault& f : faults) text += f.where + ": " + f.what + "\n";
    return text;
}

class LevelSetCheck : public testing::Test {
protected:
    std::vector<LevelEntry> levels = BuiltInLevels();

    LevelEntry& At(int diff, int rel) { return levels[diff * kLevelsPerDifficulty + rel]; }
    size_t Pieces(int diff, int rel) {
        return ReadLevelModel(At(diff, rel).definition).pieces.size();
    }
    OutlineId OutlineAt(int diff, int rel) {
        return FindOutline(ReadLevelModel(At(diff, rel).definition).BoardCells())->id;
    }
    // The first level from `from` on, outside the worked examples and extra tray entries, that
    // matches.
    template <class Match>
    int Find(int diff, int from, Match match) {
        for (int rel = from;; ++rel) {
            if (!HasExtraTrayEntry({diff, rel}) && !(diff == 0 && rel == 27) && match(rel))
                return rel;
        }
    }
};

TEST_F(LevelSetCheck, BuiltInSetKeepsEveryRule) {
    const std::vector<LevelFault> faults = CheckLevelSet(levels);
    EXPECT_TRUE(faults.empty()) << Print(faults);
}

TEST_F(LevelSetCheck, RepeatsAndDoubledAddresses) {
    const std::vector<LevelEntry> some = {At(0, 1), {{0, 2}, At(0, 1).definition}, At(0, 1)};
    const std::vector<LevelFault> faults = CheckLevelSet(some);
    EXPECT_TRUE(Has(faults, "0 2", "repeats level 0 1")) << Print(faults);
    EXPECT_TRUE(Has(faults, "0 1", "is given more than once")) << Print(faults);
}

TEST_F(LevelSetCheck, PieceCountsPerTable) {
    const int six = Find(0, 1, [&](int rel) { return Pieces(0, rel) == 6; });
    const int seven = Find(0, 50, [&](int rel) { return Pieces(0, rel) == 7; });
    std::swap(At(0, six).definition, At(0, seven).definition);
    const std::vector<LevelFault> faults = CheckLevelSet(levels);
    EXPECT_TRUE(Has(faults, "LevelTableA0", "has 14 levels of 6 pieces, not 15")) << Print(faults);
    EXPECT_TRUE(Has(faults, "LevelTableA1", "has 36 levels of 7 pieces, not 37")) << Print(faults);
}

TEST_F(LevelSetCheck, OutlineUses) {
    const int on28 = Find(0, 1, [&](int rel) { return OutlineAt(0, rel) == OutlineId::k28; });
    const int on29 = Find(0, 1, [&](int rel) { return OutlineAt(0, rel) == OutlineId::k29; });
    At(0, on28).definition = At(0, on29).definition;
    const std::vector<LevelFault> faults = CheckLevelSet(levels);
    EXPECT_TRUE(Has(faults, "difficulty 0", "uses the 28 cells outline 38 times, not 39"))
        << Print(faults);
    EXPECT_TRUE(Has(faults, "difficulty 0", "uses the 29 cells outline 41 times, not 40"))
        << Print(faults);
}

TEST_F(LevelSetCheck, WorkedExamplesStayVerbatim) {
    At(1, 19).definition = At(1, 18).definition;
    EXPECT_TRUE(Has(CheckLevelSet(levels), "1 19", "is not the worked example"));
}

TEST_F(LevelSetCheck, LevelsMustGetHarderOnTheWhole) {
    for (int rel = 0; rel < kLevelsPerDifficulty / 2; ++rel)
        std::swap(At(1, rel).definition, At(1, kLevelsPerDifficulty - 1 - rel).definition);
    const std::vector<LevelFault> faults = CheckLevelSet(levels);
    EXPECT_TRUE(Has(faults, "difficulty 1", "does not get harder on the whole")) << Print(faults);
    EXPECT_FALSE(Has(faults, "difficulty 0", "does not get harder on the whole")) << Print(faults);
}

TEST_F(LevelSetCheck, PartialSetSkipsTheWholeSetRules) {
    levels.resize(kLevelsPerDifficulty - 1);
    EXPECT_TRUE(CheckLevelSet(levels).empty());
}

}  // namespace
}  // namespace game
