// Where the tool's levels come from: the built-in tables, a file of
// "difficulty index definition" lines, or one definition on standard input.
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "game/level/LevelCheck.h"

namespace levels {

struct NamedLevel {
    std::string name;  // "level 0 27", "the definition on stdin"
    std::string definition;
};

// The built-in level D N, or nothing (with a message on stderr) for a bad address.
std::optional<NamedLevel> BuiltInLevel(const std::string& difficulty, const std::string& rel);
NamedLevel StdinLevel(std::istream& in);
// The daily puzzle of "YYYY-MM-DD", or nothing (with a message on stderr) for a bad date.
std::optional<NamedLevel> DailyLevel(const std::string& date);

struct LevelFile {
    std::vector<game::LevelEntry> levels;
    std::vector<game::LevelFault> faults;  // lines that are not "difficulty index definition"
};

LevelFile ReadLevelFile(std::istream& in);

}  // namespace levels
