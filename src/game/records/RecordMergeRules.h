// How the records merge when two copies of the game saved into one store
// (two browser tabs): no completed play is lost from a count, the unlocked
// level never falls and a best time is the lower one.
#pragma once

namespace hf {
class Prefs;
}

namespace game::records {

void SetRecordMergeRules(hf::Prefs& prefs);

}  // namespace game::records
