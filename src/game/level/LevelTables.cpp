/*
 * Looks up a built-in level's definition by splitting its index into a table number and an entry,
 * so that index 120 reads entry 20 of the third table.
 */
#include "game/level/LevelTables.h"

#include <iterator>
#include <span>

namespace game {
namespace {

constexpr int kTableSize = 50;  // the first two tables of a difficulty; the third holds the rest
// These check just the sums. LevelDefinition's division also needs kTableSize entries in each of
// the first two tables, or indexes would land on the wrong level.
static_assert(std::size(LevelTableA0::TabDef) + std::size(LevelTableA1::TabDef) +
                  std::size(LevelTableA2::TabDef) ==
              kLevelsPerDifficulty);
static_assert(std::size(LevelTableB0::TabDef) + std::size(LevelTableB1::TabDef) +
                  std::size(LevelTableB2::TabDef) ==
              kLevelsPerDifficulty);

std::span<const std::string_view> Table(int diff, int part) {
    static const std::span<const std::string_view> tables[kDifficulties][3] = {
        {LevelTableA0::TabDef, LevelTableA1::TabDef, LevelTableA2::TabDef},
        {LevelTableB0::TabDef, LevelTableB1::TabDef, LevelTableB2::TabDef}};
    return tables[diff == 0 ? 0 : 1][part];
}

}  // namespace

std::string_view LevelDefinition(int diff, int rel) {
    if (rel < 0 || rel >= kLevelsPerDifficulty) return {};
    return Table(diff, rel / kTableSize)[rel % kTableSize];
}

}  // namespace game
