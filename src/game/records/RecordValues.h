// What a stored record is worth, whatever a damaged or hand-edited store
// holds: the rules that every reader and writer of the records shares.
#pragma once

#include <climits>
#include <cmath>

namespace game::records {

// A play count one completion higher; a count at the largest int stays there.
inline int CountedOnceMore(int count) { return count < INT_MAX ? count + 1 : INT_MAX; }

// A stored best time that is not a finite positive number is no best time (0).
inline float StoredBestTime(float stored) {
    return std::isfinite(stored) && stored > 0 ? stored : 0;
}

// The longest time a label shows, 999:59: a longer best time shows as this,
// as long as the 100:00 of a play capped at 6000 s and within its cell.
inline constexpr float kLongestShownTime = 59999;

}  // namespace game::records
