// The play controller's level data: its board model filled from the level in
// play (a built-in level, or the daily puzzle's) by the parse and the piece index of
// game/level/BoardModel.h.
#include "game/level/LevelTables.h"
#include "game/play/PlayScript.h"

namespace game {

void PlayScript::CopyDataToBuffers(int rel) {
    ParseDefinition(*this, PlaysDaily() ? DailyLevelDefinition : LevelDefinition(SelDiff, rel));
}

void PlayScript::GetBufferInfo(const std::string& str) { ApplyTrayEntry(*this, str); }

void PlayScript::CopyDataToBuffer(int rey, const std::string& str) {
    StoreBoardRow(*this, rey, str);
}

int PlayScript::GetBufferMastCubes() { return IndexPieces(*this); }

}  // namespace game
