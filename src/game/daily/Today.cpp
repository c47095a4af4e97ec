/*
 * Keeps a script's date as a number in the navigation state, where Today looks on each call before
 * asking the clock.
 */
#include "game/daily/Today.h"

#include <ctime>

#include "game/frontend/NavigationState.h"

namespace game {
namespace {

CalendarDate LocalDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace

CalendarDate Today() {
    const std::optional<CalendarDate> set = DateFromNumber(navigationState.ScriptToday);
    return set ? *set : LocalDate();
}

void SetToday(std::optional<CalendarDate> date) {
    // 0 names no real day, so Today then takes LocalDate.
    navigationState.ScriptToday = date ? DateNumber(*date) : 0;
}

}  // namespace game
