// Opening the daily puzzle, as the menu's button and the runner's "daily" do:
// today's date becomes the day in play, which stays the day in play however
// long it is played and whatever "again" replays, and the play scene loads.
#pragma once

namespace hf {
class Engine;
}

namespace game {

void OpenDailyPuzzle(hf::Engine& engine);
// A built-in level is chosen: the daily puzzle is no longer in play.
void LeaveDailyPuzzle();

}  // namespace game
