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
    daily_.date = day ? DateNumber(*day) : 0;
    if (!day) return;
    difficulty_ = DailyLayoutDifficulty(*day);
    daily_.definition = DailyDefinition(*day);
}

// "MM-DD", in the HUD's place of the level's name.
std::string PlayScript::DailyLabel() const {
    return DateText(*DateFromNumber(daily_.date)).substr(5);
}

const char* PlayScript::WayHome() const { return PlaysDaily() ? "Menu" : "Level"; }

// Exactly one button group stays: the one without "next" belongs to a difficulty's last level.
void PlayScript::KeepFinalButtonGroup() {
    const bool lastLevel = levelIndex_ == MenuScript::MaxSubLevel[difficulty_] - 1;
    const char* kept = PlaysDaily() ? kDailyGroup : lastLevel ? kLastLevelGroup : kLevelGroup;
    for (const char* group : {kLevelGroup, kLastLevelGroup, kDailyGroup})
        if (group != kept) RequiredObject(*this, group).SetActive(false);
}

// Only once the day is won; the line names the play's own time, not the day's best.
void PlayScript::OnButtonShare() {
    if (!PlaysDaily() || !completion.registered || !PanelButtonFree()) return;
    GetEngine().ShareText(ShareLine());
    buttonLock_ = kPanelButtonLock;
}

std::string PlayScript::ShareLine() const {
    const CalendarDate day = *DateFromNumber(daily_.date);
    const int streak = records::CurrentStreak(GetEngine().GetPrefs(), day);
    return "hexfill daily " + DateText(day) + " " + clock.shown + " streak " +
           std::to_string(streak);
}

}  // namespace game
