// The rules every built-in level keeps, beyond what the play parse needs: the
// layout of its definition, its pieces, its tray, its place in the tables,
// and the qualities of a good level (one solution, distinct shapes, a clean tray).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/level/LevelContent.h"

namespace game {

struct LevelReport {
    std::vector<std::string> faults;  // one phrase per broken rule; empty when the level passes
    uint64_t effort = 0;              // DifficultyMeasure when the level has exactly one solution
};

LevelReport CheckLevel(LevelAddress address, std::string_view definition);
// The rules of a level outside the tables (the daily puzzle): those of every
// level, one tray entry per piece, and a board of one of the nine outlines.
LevelReport CheckDailyLevel(std::string_view definition);

struct LevelEntry {
    LevelAddress address;
    std::string definition;
};

struct LevelFault {
    std::string where;  // "0 27" for a level, else the difficulty or table it concerns
    std::string what;
};

// Faults of every level and of the set: no definition repeats, and for each
// difficulty given whole (all its levels) its table counts, outline uses,
// worked examples and rising difficulty.
std::vector<LevelFault> CheckLevelSet(std::span<const LevelEntry> entries);
std::vector<LevelEntry> BuiltInLevels();
std::string AddressText(LevelAddress address);

}  // namespace game
