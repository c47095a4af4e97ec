// What the built-in level set holds: per table the number of levels of each
// piece count and the board sizes, per difficulty the uses of each outline, the
// levels with one extra tray entry, and the three levels whose text is fixed.
#pragma once

#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "game/level/LevelOutlines.h"

namespace game {

struct LevelAddress {
    int difficulty = 0;  // 0 or 1
    int rel = 0;         // level index 0 to kLevelsPerDifficulty - 1
    friend auto operator<=>(const LevelAddress&, const LevelAddress&) = default;
};

struct TableContent {
    std::string_view name;
    int difficulty;
    int first;  // level index of entry 0
    int count;
    std::vector<std::pair<int, int>> levelsByPieces;  // {pieces, levels}
    std::vector<int> cellCounts;                      // board cells a level may have
};

struct OutlineUse {
    int difficulty;
    OutlineId outline;
    int levels;
};

struct FixedLevel {
    LevelAddress address;
    std::string_view definition;
};

std::span<const TableContent> TableContents();
const TableContent& TableOf(LevelAddress address);
std::span<const OutlineUse> OutlineUses();
int OutlineUseCount(int difficulty, OutlineId outline);
// The outline a level must have, if its address fixes one.
const Outline* FixedOutline(LevelAddress address);
// How many addresses of a difficulty fix this outline.
int FixedAddressCount(int difficulty, OutlineId outline);
// Whether a level at this address may use this outline.
bool OutlineAllowed(LevelAddress address, OutlineId outline);
// The levels that carry one tray entry more than they have pieces.
bool HasExtraTrayEntry(LevelAddress address);
std::span<const FixedLevel> WorkedExamples();

}  // namespace game
