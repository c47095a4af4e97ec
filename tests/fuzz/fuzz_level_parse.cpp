// The level parse and the level checker on any text: no access outside the
// grids, and the board model keeps its invariants.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "game/level/BoardModel.h"
#include "game/level/LevelCheck.h"

namespace {

using game::BoardModel;

void Require(bool condition) {
    if (!condition) std::abort();
}

bool IsCellCode(int code) {
    return (code >= '0' && code <= '9') || (code >= 'a' && code <= 'h' && code != 'e');
}

void CheckDefinitionGrid(const BoardModel& board) {
    Require(board.LocFrameMaxX >= 0 && board.LocFrameMaxX <= BoardModel::kMaxExtent);
    Require(board.LocFrameMaxY >= 0 && board.LocFrameMaxY <= BoardModel::kMaxExtent);
    for (int r = 0; r < BoardModel::kGrid; ++r) {
        for (int c = 0; c < BoardModel::kGrid; ++c) {
            const int code = board.DefLocTab[r][c];
            Require(code == BoardModel::kNoCell || (IsCellCode(code) && r < board.LocFrameMaxY));
        }
    }
}

// Within the scan, -1 exactly where there is no cell; each index occurs, within its extents.
void CheckPieceIndex(const BoardModel& board, int n) {
    Require(n >= 0 && n <= BoardModel::DefMastCubeMax);
    std::vector<int> seen(n, 0);
    for (int r = 0; r <= board.LocFrameMaxY; ++r) {
        for (int c = 0; c <= board.LocFrameMaxX; ++c) {
            const int p = board.MastCubeId[r][c];
            Require((p == -1) == (board.DefLocTab[r][c] == BoardModel::kNoCell));
            Require(p >= -1 && p < n);
            if (p < 0) continue;
            ++seen[p];
            if (p >= BoardModel::kPieceSlots) continue;
            Require(c >= board.MastCubeMinX[p] && c <= board.MastCubeMaxX[p]);
            Require(r >= board.MastCubeMinY[p] && r <= board.MastCubeMaxY[p]);
        }
    }
    for (int count : seen) Require(count > 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    BoardModel board;
    game::ParseDefinition(board, text);
    CheckDefinitionGrid(board);
    CheckPieceIndex(board, game::IndexPieces(board));
    game::CheckLevel({0, 1}, text);
    return 0;
}
