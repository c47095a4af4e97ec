/*
 * Marks the daily puzzle as in play through navigationState.DailyDate, a YYYYMMDD number or 0 for
 * none, set before the play scene loads.
 */
#include "game/daily/OpenDaily.h"

#include "game/daily/Today.h"
#include "game/frontend/NavigationState.h"
#include "platform/core/Engine.h"

namespace game {

void OpenDailyPuzzle(hf::Engine& engine) {
    navigationState.DailyDate = DateNumber(Today());
    engine.LoadScene("MainGame");
}

void LeaveDailyPuzzle() { navigationState.DailyDate = 0; }

}  // namespace game
