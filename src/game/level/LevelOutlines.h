// The nine board outlines of the built-in levels.
#pragma once

#include <span>
#include <string_view>

#include "game/level/HexLattice.h"

namespace game {

enum class OutlineId { k19, k28, k29, k30, k31, k47, k48, k51Full, k51Notched };
constexpr int kOutlineCount = 9;

struct Outline {
    OutlineId id;
    std::string_view name;
    Cells cells;  // grid cells of a 14-row board, sorted
};

std::span<const Outline> Outlines();
const Outline& OutlineOf(OutlineId id);
// The outline whose cells are exactly `cells` (sorted), or nullptr.
const Outline* FindOutline(const Cells& cells);

}  // namespace game
