// The C++ source of one level table, as committed under src/game/level/.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "game/level/LevelCheck.h"

namespace levelgen {

std::string TableFileName(const game::TableContent& table);
// `levels` holds the levels of the table's difficulty, by address.
std::string WriteTable(const game::TableContent& table, std::span<const game::LevelEntry> levels,
                       uint64_t seed);

}  // namespace levelgen
