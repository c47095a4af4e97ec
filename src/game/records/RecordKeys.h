// The keys of the player's progress in the preferences store. These are the
// stored format: existing progress is found under exactly these keys. d is the
// difficulty and n the level index, in decimal without leading zeros.
#pragma once

#include <string>

namespace game::records {

inline constexpr const char* kRecordAllCountKey = "RecordAllCount";

inline std::string RecordTimeKey(int d, int n) {
    return "RecordTime_" + std::to_string(d) + "_" + std::to_string(n);
}

inline std::string RecordCountKey(int d, int n) {
    return "RecordCount_" + std::to_string(d) + "_" + std::to_string(n);
}

inline std::string RunMaxLevelKey(int d) { return "RunMaxLevel_" + std::to_string(d); }

}  // namespace game::records
