/*
 * Gives each family of record keys its merge rule, by the prefix its keys share or, for the
 * overall count, by the whole key.
 */
#include "game/records/RecordMergeRules.h"

#include "game/records/RecordKeys.h"
#include "platform/store/Prefs.h"

namespace game::records {

void SetRecordMergeRules(hf::Prefs& prefs) {
    prefs.SetMergeRule(kRecordTimePrefix, hf::MergeRule::kLowestPositive);
    prefs.SetMergeRule(kRecordCountPrefix, hf::MergeRule::kCount);
    prefs.SetMergeRule(kRunMaxLevelPrefix, hf::MergeRule::kHighest);
    prefs.SetMergeRule(kRecordAllCountKey, hf::MergeRule::kCount);
}

}  // namespace game::records
