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

void PlayScript::ReadRecord(int red, int rel) {
    const hf::Prefs& prefs = GetEngine().GetPrefs();
    if (PlaysDaily()) {
        RecordTime = records::ReadDailyBest(prefs, *DateFromNumber(DailyDate));
        return;
    }
    RecordTime = records::StoredBestTime(prefs.GetFloat(records::RecordTimeKey(red, rel)));
    RecordCount = prefs.GetInt(records::RecordCountKey(red, rel));
    RecordAllCount = prefs.GetInt(records::kRecordAllCountKey);
}

// A best time already shown, and beaten: not a first win, nor a tie.
bool PlayScript::BeatsRecord(float val) const {
    return RecordTime >= kRecordFrom && val < RecordTime;
}

// The unlocked level only grows. The value in memory is the one level selection
// read last, stale when this play began elsewhere, so the stored value is also
// checked: an unlocked level is never written below the one stored.
void PlayScript::WriteRecord(int red, int rel, float val) {
    hf::Prefs& prefs = GetEngine().GetPrefs();
    if (PlaysDaily()) {
        records::WriteDailyWin(prefs, *DateFromNumber(DailyDate), val);
        RecordTime = records::ReadDailyBest(prefs, *DateFromNumber(DailyDate));
        return;
    }
    if (rel >= LevelScript::RunMaxLevel) {
        if (rel + 1 > prefs.GetInt(records::RunMaxLevelKey(red)))
            prefs.SetInt(records::RunMaxLevelKey(red), rel + 1);
        LevelScript::RunMaxLevel = rel;
    }
    if (val < RecordTime || RecordTime < kRecordFrom) {
        RecordTime = val;
        prefs.SetFloat(records::RecordTimeKey(red, rel), val);
    }
    RecordCount = records::CountedOnceMore(RecordCount);
    prefs.SetInt(records::RecordCountKey(red, rel), RecordCount);
    RecordCount = prefs.GetInt(records::RecordCountKey(red, rel));
    RecordAllCount = records::CountedOnceMore(RecordAllCount);
    prefs.SetInt(records::kRecordAllCountKey, RecordAllCount);
    RecordAllCount = prefs.GetInt(records::kRecordAllCountKey);
}

}  // namespace game
