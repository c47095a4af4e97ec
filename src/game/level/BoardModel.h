// The board and piece model that one level definition becomes: the board
// definition grid, the board extent and the tray positions of the parse, and
// the piece index derived from them. The play controller holds one as its
// level data; the level checks and tools read one without any scene.
#pragma once

#include <string>
#include <string_view>

namespace game {

struct BoardModel {
    static constexpr int kGrid = 20;     // board grids are kGrid x kGrid, [row][column]
    static constexpr int kSlots = 20;    // per-piece slots
    static constexpr int kNoCell = 120;  // cellCodes value of a position without a board cell
    // The piece scan reads one row and column beyond the board.
    static constexpr int kMaxExtent = kGrid - 1;
    static constexpr int kBuiltSlots = 15;  // slots whose extents are reset and that are built

    static constexpr std::string_view kPieceIds = "0123456789abcdefghijk";  // in index order
    // Counts, not indexes: the board's cells lie in rows 0 to height - 1
    // and columns 0 to width - 1; the piece scan also reads row
    // height and column width, which hold no cell.
    int width = 0;
    int height = 0;
    int cellCodes[kGrid][kGrid]{};      // identifier code of the solution's piece, or kNoCell
    int solutionPiece[kGrid][kGrid]{};  // piece index of the solution, -1 where no cell; scan range
    // Each piece's extent in the solution, inclusive.
    int minCol[kSlots]{}, maxCol[kSlots]{};
    int minRow[kSlots]{}, maxRow[kSlots]{};
    // Tray column and row by alphabet position; 0 where the definition has no entry.
    int trayCol[kSlots]{}, trayRow[kSlots]{};
};

// Fills cellCodes, the extent and the tray positions from any text. A board
// keeps at most kMaxExtent rows and columns: later rows and positions are ignored.
void ParseDefinition(BoardModel& board, std::string_view definition);
// One tray entry "lI,CC,RR"; shorter text or an unknown identifier changes nothing.
void ApplyTrayEntry(BoardModel& board, std::string_view entry);
// One board row of the text into grid row `row`.
void StoreBoardRow(BoardModel& board, int row, std::string_view text);
// Numbers the pieces in alphabet order, fills solutionPiece and the extents; the piece count.
int IndexPieces(BoardModel& board);

}  // namespace game
