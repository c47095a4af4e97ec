// The runner's "level D N": plays level index N of difficulty D as level
// selection does: it reads that difficulty's records, sets the navigation
// state and switches to "MainGame". Given before the boot delay has run out,
// its switch takes the place of the boot's switch to "Menu".
#pragma once

#include <string>
#include <vector>

namespace hf {
class Engine;
}

namespace game {

// An error message for the script, or empty.
std::string RunLevelCommand(hf::Engine& engine, const std::vector<std::string>& args);

}  // namespace game
