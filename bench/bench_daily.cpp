// Making the daily puzzle, as the menu's button does on a tap: for each
// weekday, the mean over a year's 52 days of that weekday, and the slowest.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "game/daily/DailyLevel.h"

namespace {

constexpr int kWeeks = 52;

// The 52 days of one weekday from the week of 2027-01-04, a Monday.
std::vector<game::CalendarDate> DaysOfWeekday(int weekday) {
    std::vector<game::CalendarDate> days;
    game::CalendarDate day = *game::ParseDate("2027-01-04");
    for (int i = 0; i < weekday; ++i) day = game::DayAfter(day);
    for (int w = 0; w < kWeeks; ++w) {
        days.push_back(day);
        for (int i = 0; i < 7; ++i) day = game::DayAfter(day);
    }
    return days;
}

double SlowestMs(const std::vector<game::CalendarDate>& days) {
    double slowest = 0;
    for (const game::CalendarDate& day : days) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(game::DailyDefinition(day));
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        slowest = std::max(slowest, took.count());
    }
    return slowest;
}

void BM_MakeDailyLevel(benchmark::State& state) {
    const std::vector<game::CalendarDate> days = DaysOfWeekday(static_cast<int>(state.range(0)));
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(game::DailyDefinition(days[next]));
        next = (next + 1) % days.size();
    }
    state.counters["slowest_ms"] = SlowestMs(days);
    state.counters["pieces"] = game::PlanOfDay(days[0]).pieces;
}
// Monday (0) to Sunday (6).
BENCHMARK(BM_MakeDailyLevel)->DenseRange(0, 6)->Unit(benchmark::kMicrosecond);

}  // namespace
