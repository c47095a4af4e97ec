// The daily puzzle in the play scene: the day fixed when it was opened, its
// level made at start-up, its own button group on the completion panel
// (share, again, home, where a level has home, again, next), and home and
// back leading to the menu it came from.
#include <optional>

#include "game/daily/DailyLevel.h"
#include "game/frontend/MenuScript.h"
#include "game/frontend/SceneObjects.h"
#include "game/play/PlayScript.h"
#include "game/records/DailyRecords.h"
#include "platform/core/Engine.h"
#include "platform/scene/Object.h"

namespace game {
namespace {

constexpr const char* kLevelGroup = "FinalPanel/FinalGroup";
constexpr const char* kLastLevelGroup = "FinalPanel/FinalGroup0";
constexpr const char* kDailyGroup = "FinalPanel/FinalGroupDaily";

}  // namespace

// A day in the navigation state that is no real day plays the built-in selection.
void PlayScript::TakeDailySelection() {
    const std::optional<CalendarDate> day = DateFromNumber(navigationState.DailyDate);
    DailyDate = day ? DateNumber(*day) : 0;
    if (!day) return;
    SelDiff = DailyLayoutDifficulty(*day);
    DailyLevelDefinition = DailyDefinition(*day);
}

// "MM-DD", in the HUD's place of the level's name.
std::string PlayScript::DailyLabel() const {
    return DateText(*DateFromNumber(DailyDate)).substr(5);
}

const char* PlayScript::WayHome() const { return PlaysDaily() ? "Menu" : "Level"; }

void PlayScript::KeepFinalButtonGroup() {
    const bool lastLevel = SelLevel == MenuScript::MaxSubLevel[SelDiff] - 1;
    const char* kept = PlaysDaily() ? kDailyGroup : lastLevel ? kLastLevelGroup : kLevelGroup;
    for (const char* group : {kLevelGroup, kLastLevelGroup, kDailyGroup})
        if (group != kept) RequiredObject(*this, group).SetActive(false);
}

// Only once the day is won; the line names the play's own time, not the day's best.
void PlayScript::OnButtonShare() {
    if (!PlaysDaily() || GameOverType == 0 || !PanelButtonFree()) return;
    GetEngine().ShareText(ShareLine());
    KeyBusyTime = kPanelButtonLock;
}

std::string PlayScript::ShareLine() const {
    const CalendarDate day = *DateFromNumber(DailyDate);
    const int streak = records::CurrentStreak(GetEngine().GetPrefs(), day);
    return "hexfill daily " + DateText(day) + " " + FinalTimeFormatted + " streak " +
           std::to_string(streak);
}

}  // namespace game
