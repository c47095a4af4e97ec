// The keys of the player's progress in the preferences store. These are the
// stored format: existing progress is found under exactly these keys. d is the
// difficulty and n the level index, in decimal without leading zeros.
#pragma once

#include <string>

namespace game::records {

inline constexpr const char* kRecordAllCountKey = "RecordAllCount";
inline constexpr const char* kRecordTimePrefix = "RecordTime_";
inline constexpr const char* kRecordCountPrefix = "RecordCount_";
inline constexpr const char* kRunMaxLevelPrefix = "RunMaxLevel_";

inline std::string RecordTimeKey(int d, int n) {
    return kRecordTimePrefix + std::to_string(d) + "_" + std::to_string(n);
}

inline std::string RecordCountKey(int d, int n) {
    return kRecordCountPrefix + std::to_string(d) + "_" + std::to_string(n);
}

inline std::string RunMaxLevelKey(int d) { return kRunMaxLevelPrefix + std::to_string(d); }

}  // namespace game::records
