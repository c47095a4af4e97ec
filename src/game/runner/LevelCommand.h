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
// A scene switch of the runner's own: the boot controller, where the scene
// has one, then makes no switch to "Menu" of its own.
void GiveUpBootSwitch(hf::Engine& engine);

}  // namespace game
