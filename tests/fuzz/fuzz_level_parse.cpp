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
    Require(board.width >= 0 && board.width <= BoardModel::kMaxExtent);
    Require(board.height >= 0 && board.height <= BoardModel::kMaxExtent);
    for (int r = 0; r < BoardModel::kGrid; ++r) {
        for (int c = 0; c < BoardModel::kGrid; ++c) {
            const int code = board.cellCodes[r][c];
            Require(code == BoardModel::kNoCell || (IsCellCode(code) && r < board.height));
        }
    }
}

// Within the scan, -1 exactly where there is no cell; each index occurs, within its extents.
void CheckPieceIndex(const BoardModel& board, int n) {
    Require(n >= 0 && n <= BoardModel::kSlots);
    std::vector<int> seen(n, 0);
    for (int r = 0; r <= board.height; ++r) {
        for (int c = 0; c <= board.width; ++c) {
            const int p = board.solutionPiece[r][c];
            Require((p == -1) == (board.cellCodes[r][c] == BoardModel::kNoCell));
            Require(p >= -1 && p < n);
            if (p < 0) continue;
            ++seen[p];
            if (p >= BoardModel::kBuiltSlots) continue;
            Require(c >= board.minCol[p] && c <= board.maxCol[p]);
            Require(r >= board.minRow[p] && r <= board.maxRow[p]);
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
