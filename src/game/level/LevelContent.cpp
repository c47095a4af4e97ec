#include "game/level/LevelContent.h"

#include <algorithm>

#include "game/level/LevelTables.h"

namespace game {
namespace {

using enum OutlineId;

const std::vector<TableContent>& Tables() {
    static const std::vector<TableContent> tables = {
        {"LevelTableA0", 0, 0, 50, {{3, 1}, {6, 15}, {7, 34}}, {19, 28, 29, 30, 31}},
        {"LevelTableA1", 0, 50, 50, {{6, 13}, {7, 37}}, {28, 29, 30, 31}},
        {"LevelTableA2", 0, 100, 40, {{6, 13}, {7, 25}, {9, 2}}, {28, 29, 30, 31, 51}},
        {"LevelTableB0",
         1,
         0,
         50,
         {{6, 2}, {7, 11}, {10, 16}, {11, 19}, {12, 2}},
         {30, 47, 48, 51}},
        {"LevelTableB1", 1, 50, 50, {{7, 2}, {10, 17}, {11, 29}, {12, 2}}, {30, 47, 48, 51}},
        {"LevelTableB2", 1, 100, 40, {{10, 8}, {11, 25}, {12, 7}}, {47, 48, 51}},
    };
    return tables;
}

constexpr OutlineUse kOutlineUses[] = {
    {0, k19, 1},        {0, k28, 39}, {0, k29, 40}, {0, k30, 15}, {0, k31, 43},     {0, k51Full, 1},
    {0, k51Notched, 1}, {1, k30, 15}, {1, k47, 40}, {1, k48, 40}, {1, k51Full, 45},
};

constexpr LevelAddress kExtraTrayEntry[] = {{0, 27}, {0, 29}, {0, 61}, {0, 66}, {0, 108}, {1, 46}};

constexpr FixedLevel kWorkedExamples[] = {
    {{0, 0},
     "l0,14,04-l1,06,04-l2,18,02-..................-..................-..................-"
     "..................-.....0.......1....-....0.0.....1.1...-...0.2.2.2.2.2.1..-....0.0.....1.1.."
     ".-"
     ".....0.......1....-..................-..................-..................-................."
     ".-"
     "..................-"},
    {{1, 19},
     "l0,12,09-l1,20,02-l2,04,03-l3,20,07-l4,08,10-l5,24,05-l6,26,09-l7,20,10-l8,12,06-l9,16,03-"
     "la,10,00-lb,04,07-..................-..................-..................-....b.b.b.9.9.9..."
     "-"
     "...b.a.a.a.a.9.3..-..7.7.8.8.4.4.4.3.-.6.7.7.5.8.8.2.4.3-..6.6.5.5.8.1.2.3.-...6.5.0.0.1.1.2."
     ".-"
     "....0.0.1.1.2.2...-..................-..................-..................-................."
     ".-"},
    {{0, 27},
     "l0,06,01-l1,14,05-l2,24,05-l3,14,01-l4,08,05-l5,22,01-l6,06,02-..................-"
     "..................-..................-..................-...3.3.3.4.4.4.2..-....3.3.3.4.2.2.."
     ".-"
     ".....1.1...4.2....-....1.5.1.5.0.0...-...1.5.5.5.0.0.0..-..................-................."
     ".-"
     "..................-..................-..................-"},
};

}  // namespace

int FixedAddressCount(int difficulty, OutlineId outline) {
    int count = 0;
    for (int rel = 0; rel < kLevelsPerDifficulty; ++rel) {
        const Outline* fixed = FixedOutline({difficulty, rel});
        if (fixed != nullptr && fixed->id == outline) ++count;
    }
    return count;
}

std::span<const TableContent> TableContents() { return Tables(); }

const TableContent& TableOf(LevelAddress address) {
    const int difficulty = address.difficulty == 0 ? 0 : 1;
    for (const TableContent& table : Tables()) {
        if (table.difficulty == difficulty && address.rel < table.first + table.count) return table;
    }
    return Tables().back();
}

std::span<const OutlineUse> OutlineUses() { return kOutlineUses; }

int OutlineUseCount(int difficulty, OutlineId outline) {
    for (const OutlineUse& use : kOutlineUses) {
        if (use.difficulty == difficulty && use.outline == outline) return use.levels;
    }
    return 0;
}

// The first level, the last two easy levels and every fourth hard level up to 56.
const Outline* FixedOutline(LevelAddress a) {
    if (a.difficulty == 0 && a.rel == 0) return &OutlineOf(k19);
    if (a.difficulty == 0 && a.rel == 138) return &OutlineOf(k51Full);
    if (a.difficulty == 0 && a.rel == 139) return &OutlineOf(k51Notched);
    if (a.difficulty != 0 && a.rel >= 0 && a.rel <= 56 && a.rel % 4 == 0) return &OutlineOf(k30);
    return nullptr;
}

// Outlines whose every use is at a fixed address are allowed only there.
bool OutlineAllowed(LevelAddress address, OutlineId outline) {
    if (const Outline* fixed = FixedOutline(address)) return fixed->id == outline;
    const int difficulty = address.difficulty == 0 ? 0 : 1;
    return OutlineUseCount(difficulty, outline) > FixedAddressCount(difficulty, outline);
}

bool HasExtraTrayEntry(LevelAddress address) {
    return std::find(std::begin(kExtraTrayEntry), std::end(kExtraTrayEntry), address) !=
           std::end(kExtraTrayEntry);
}

std::span<const FixedLevel> WorkedExamples() { return kWorkedExamples; }

}  // namespace game
