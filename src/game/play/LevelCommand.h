// The runner's "level D N": plays level index N of difficulty D, as level
// selection does, by setting the navigation state and switching to "MainGame".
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
