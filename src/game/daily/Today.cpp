#include "game/daily/Today.h"

#include <ctime>

namespace game {
namespace {

std::optional<CalendarDate> setToday;

CalendarDate LocalDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace

CalendarDate Today() { return setToday ? *setToday : LocalDate(); }

void SetToday(std::optional<CalendarDate> date) { setToday = date; }

}  // namespace game
