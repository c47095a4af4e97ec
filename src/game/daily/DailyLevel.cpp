#include "game/daily/DailyLevel.h"

#include <span>

#include "game/level/LevelMaker.h"
#include "game/level/SeededRng.h"

namespace game {
namespace {

using enum OutlineId;

constexpr uint64_t kDailyStream = 0xDA11;  // keeps the days apart from the built-in set's seeds

struct DayRhythm {
    std::span<const OutlineId> outlines;  // one is chosen by the day's seed
    int pieces;
    int layoutDifficulty;
};

constexpr OutlineId kSmallest[] = {k28, k29};
constexpr OutlineId kSmall[] = {k30, k31};
constexpr OutlineId kLargeOpen[] = {k47};
constexpr OutlineId kLarge[] = {k47, k48};
constexpr OutlineId kLargeClosed[] = {k48};
constexpr OutlineId kLargest[] = {k51Full, k51Notched};

// Monday first; no day's board is smaller than the day's before it.
constexpr DayRhythm kWeek[7] = {
    {kSmallest, 6, 0}, {kSmall, 6, 0},        {kSmall, 7, 0},    {kLargeOpen, 10, 1},
    {kLarge, 10, 1},   {kLargeClosed, 11, 1}, {kLargest, 11, 1},
};

const DayRhythm& RhythmOf(CalendarDate date) { return kWeek[static_cast<int>(WeekdayOf(date))]; }

uint64_t SeedOf(CalendarDate date) {
    return Rng::Derive(kDailyStream, {static_cast<uint64_t>(DateNumber(date))});
}

}  // namespace

DailyPlan PlanOfDay(CalendarDate date) {
    const DayRhythm& rhythm = RhythmOf(date);
    Rng rng(SeedOf(date));
    return {rhythm.outlines[rng.Below(rhythm.outlines.size())], rhythm.pieces};
}

std::string DailyDefinition(CalendarDate date) {
    const DailyPlan plan = PlanOfDay(date);
    const LevelModel level = MakeLevel(plan.outline, plan.pieces, Rng::Derive(SeedOf(date), {1}));
    return WriteDefinition(level.pieces, level.tray);
}

int DailyLayoutDifficulty(CalendarDate date) { return RhythmOf(date).layoutDifficulty; }

}  // namespace game
