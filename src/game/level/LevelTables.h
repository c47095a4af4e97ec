// The built-in levels: six constant tables of definitions, three per difficulty.
// The tables are written by the level generator (tools/levelgen).
#pragma once

#include <string_view>

namespace game {

// The size of the built-in set: every count and last index elsewhere derives from these.
constexpr int kDifficulties = 2;
constexpr int kLevelsPerDifficulty = 140;

struct LevelTableA0 {
    static const std::string_view TabDef[50];
};
struct LevelTableA1 {
    static const std::string_view TabDef[50];
};
struct LevelTableA2 {
    static const std::string_view TabDef[40];
};
struct LevelTableB0 {
    static const std::string_view TabDef[50];
};
struct LevelTableB1 {
    static const std::string_view TabDef[50];
};
struct LevelTableB2 {
    static const std::string_view TabDef[40];
};

// The definition of level index rel (0 to kLevelsPerDifficulty - 1) of a difficulty; difficulty 0
// reads the A tables, any other value the B tables. Empty for an index outside the tables.
std::string_view LevelDefinition(int diff, int rel);

}  // namespace game
