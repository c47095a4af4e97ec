// The commands of hexfill-levels; each returns the exit status.
#pragma once

#include <optional>
#include <string>

#include "LevelSource.h"

namespace levels {

// "D N definition" for each built-in level.
int ListLevels();
// Every rule for the built-in set, or for the levels of the file at `path`.
int CheckLevels(const std::optional<std::string>& path);
// The number of solutions and one solution drawn.
int SolveLevel(const NamedLevel& level);
// The definition, then what SolveLevel prints.
int PrintAndSolveLevel(const NamedLevel& level);
// The board and the tray drawn.
int ShowLevel(const NamedLevel& level);

}  // namespace levels
