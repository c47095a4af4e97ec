// The play scene's half of the records store: the records of the level in
// play, read at start-up and written once per completed play. The daily
// puzzle keeps its own: the day's best time and the streak.
#include "game/frontend/LevelScript.h"
#include "game/play/PlayScript.h"
#include "game/records/DailyRecords.h"
#include "game/records/RecordKeys.h"
#include "game/records/RecordValues.h"
#include "platform/core/Engine.h"

namespace game {
namespace {

constexpr float kRecordFrom = 1;  // a stored best time below this is no record

}  // namespace

void PlayScript::ReadRecords(int diff, int index) {
    const hf::Prefs& prefs = GetEngine().GetPrefs();
    if (PlaysDaily()) {
        levelRecords_.bestTime = records::ReadDailyBest(prefs, *DateFromNumber(daily_.date));
        return;
    }
    levelRecords_.bestTime =
        records::StoredBestTime(prefs.GetFloat(records::RecordTimeKey(diff, index)));
    levelRecords_.plays = prefs.GetInt(records::RecordCountKey(diff, index));
    levelRecords_.allPlays = prefs.GetInt(records::kRecordAllCountKey);
}

// A best time already shown, and beaten: not a first win, nor a tie.
bool PlayScript::BeatsRecord(float bestTime, float playTime) {
    return bestTime >= kRecordFrom && playTime < bestTime;
}

// The unlocked level only grows. The value in memory is the one level selection
// read last, stale when this play began elsewhere, so the stored value is also
// checked: an unlocked level is never written below the one stored.
void PlayScript::WriteRecords(int diff, int index, float playTime) {
    hf::Prefs& prefs = GetEngine().GetPrefs();
    if (PlaysDaily()) {
        records::WriteDailyWin(prefs, *DateFromNumber(daily_.date), playTime);
        levelRecords_.bestTime = records::ReadDailyBest(prefs, *DateFromNumber(daily_.date));
        return;
    }
    if (index >= LevelScript::RunMaxLevel) {
        if (index + 1 > prefs.GetInt(records::RunMaxLevelKey(diff)))
            prefs.SetInt(records::RunMaxLevelKey(diff), index + 1);
        LevelScript::RunMaxLevel = index;
    }
    if (playTime < levelRecords_.bestTime || levelRecords_.bestTime < kRecordFrom) {
        levelRecords_.bestTime = playTime;
        prefs.SetFloat(records::RecordTimeKey(diff, index), playTime);
    }
    levelRecords_.plays = records::CountedOnceMore(levelRecords_.plays);
    prefs.SetInt(records::RecordCountKey(diff, index), levelRecords_.plays);
    levelRecords_.plays = prefs.GetInt(records::RecordCountKey(diff, index));
    levelRecords_.allPlays = records::CountedOnceMore(levelRecords_.allPlays);
    prefs.SetInt(records::kRecordAllCountKey, levelRecords_.allPlays);
    levelRecords_.allPlays = prefs.GetInt(records::kRecordAllCountKey);
}

}  // namespace game
