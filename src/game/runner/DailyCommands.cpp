/*
 * Script commands that set the game's date and open its daily puzzle, answering with an error text
 * or an empty string.
 */
#include "game/runner/DailyCommands.h"

#include "game/daily/OpenDaily.h"
#include "game/daily/Today.h"
#include "game/runner/LevelCommand.h"

namespace game {

std::string RunTodayCommand(hf::Engine&, const std::vector<std::string>& args) {
    // args[0] exists because the command is registered with exactly one argument.
    const std::optional<CalendarDate> day = ParseDate(args[0]);
    if (!day) return "today: '" + args[0] + "' is not a real day written YYYY-MM-DD";
    SetToday(*day);
    return {};
}

std::string RunDailyCommand(hf::Engine& engine, const std::vector<std::string>&) {
    GiveUpBootSwitch(engine);
    OpenDailyPuzzle(engine);
    return {};
}

}  // namespace game
