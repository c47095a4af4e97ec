// The menu's daily puzzle button: it opens today's puzzle and shows the
// streak of days won once it is worth showing, in the display language.
#include "game/daily/OpenDaily.h"
#include "game/daily/Today.h"
#include "game/frontend/MenuScript.h"
#include "game/frontend/SceneObjects.h"
#include "game/frontend/StartScript.h"
#include "game/records/DailyRecords.h"
#include "platform/core/Engine.h"
#include "platform/scene/Components.h"
#include "platform/scene/Object.h"

namespace game {
namespace {

std::string StreakText(int streak) {
    const std::string days = std::to_string(streak);
    return StartScript::Langauge == "Chinese" ? "连续 " + days + " 天" : days + " days in a row";
}

}  // namespace

bool MenuScript::OnButtonDaily() {
    if (ButtonsLocked()) return false;
    OpenDailyPuzzle(GetEngine());
    KeyBusyTime = kButtonLock;
    return true;
}

void MenuScript::ShowDailyStreak() {
    const int streak = records::CurrentStreak(GetEngine().GetPrefs(), Today());
    hf::Object& label = RequiredObject(*this, kDailyStreak);
    label.SetActive(streak >= kStreakShownFrom);
    RequiredText(*this, kDailyStreak).text = StreakText(streak);
}

}  // namespace game
