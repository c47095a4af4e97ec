// Level selection's half of the records store: the whole difficulty it shows.
#include "game/frontend/LevelScript.h"
#include "game/records/RecordKeys.h"
#include "game/records/RecordValues.h"
#include "platform/core/Engine.h"

namespace game {

void LevelScript::ReadRecord() {
    ShownRevision = GetEngine().GetPrefs().Revision();
    ReadRecord(GetEngine().GetPrefs(), SelDiff);
}

// Every slot is read, though only the first kLevelsPerDifficulty ever hold values.
void LevelScript::ReadRecord(const hf::Prefs& prefs, int diff) {
    RunMaxLevel = prefs.GetInt(records::RunMaxLevelKey(diff));
    for (int n = 0; n < kRecordSlots; ++n)
        RecordTime[n] = records::StoredBestTime(prefs.GetFloat(records::RecordTimeKey(diff, n)));
    if (RunMaxLevel < 0) RunMaxLevel = 0;
}

}  // namespace game
