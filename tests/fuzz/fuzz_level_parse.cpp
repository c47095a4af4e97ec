// The level parse and the level checker on any text: no access outside the
// grids, and the board model keeps its invariants.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "game/level/LevelCheck.h"
#include "game/play/PlayScript.h"

namespace {

using game::PlayScript;

void Require(bool condition) {
    if (!condition) std::abort();
}

bool IsCellCode(int code) {
    return (code >= '0' && code <= '9') || (code >= 'a' && code <= 'h' && code != 'e');
}

void CheckDefinitionGrid(const PlayScript& play) {
    Require(play.LocFrameMaxX >= 0 && play.LocFrameMaxX <= PlayScript::kMaxExtent);
    Require(play.LocFrameMaxY >= 0 && play.LocFrameMaxY <= PlayScript::kMaxExtent);
    for (int r = 0; r < PlayScript::kGrid; ++r) {
        for (int c = 0; c < PlayScript::kGrid; ++c) {
            const int code = play.DefLocTab[r][c];
            Require(code == PlayScript::kNoCell || (IsCellCode(code) && r < play.LocFrameMaxY));
        }
    }
}

// Within the scan, -1 exactly where there is no cell; each index occurs, within its extents.
void CheckPieceIndex(const PlayScript& play, int n) {
    Require(n >= 0 && n <= PlayScript::DefMastCubeMax);
    std::vector<int> seen(n, 0);
    for (int r = 0; r <= play.LocFrameMaxY; ++r) {
        for (int c = 0; c <= play.LocFrameMaxX; ++c) {
            const int p = play.MastCubeId[r][c];
            Require((p == -1) == (play.DefLocTab[r][c] == PlayScript::kNoCell));
            Require(p >= -1 && p < n);
            if (p < 0) continue;
            ++seen[p];
            if (p >= PlayScript::kPieceSlots) continue;
            Require(c >= play.MastCubeMinX[p] && c <= play.MastCubeMaxX[p]);
            Require(r >= play.MastCubeMinY[p] && r <= play.MastCubeMaxY[p]);
        }
    }
    for (int count : seen) Require(count > 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto play = std::make_unique<PlayScript>();
    play->CopyDefinitionToBuffers(text);
    CheckDefinitionGrid(*play);
    CheckPieceIndex(*play, play->GetBufferMastCubes());
    game::CheckLevel({0, 1}, text);
    return 0;
}
