// The runner's daily puzzle commands:
//   today YYYY-MM-DD  the date the game sees from now on, so that a script
//                     plays the same day on every run
//   daily             opens the day's puzzle as the menu's button does; given
//                     before the boot delay has run out, its switch takes the
//                     place of the boot's switch to "Menu"
#pragma once

#include <string>
#include <vector>

namespace hf {
class Engine;
}

namespace game {

// An error message for the script, or empty.
std::string RunTodayCommand(hf::Engine& engine, const std::vector<std::string>& args);
std::string RunDailyCommand(hf::Engine& engine, const std::vector<std::string>& args);

}  // namespace game
