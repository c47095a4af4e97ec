// The parse of a definition into the board grid and tray positions, and the
// piece index derived from it.
//
// The parse accepts any text. A board holds at most kMaxExtent rows and
// columns, so that the piece scan, which reads one row and one column beyond
// the board, stays inside the grid: rows after the 19th and positions after
// the 19th of a row are ignored.
#include "game/level/BoardModel.h"

#include <algorithm>
#include <vector>

namespace game {
namespace {

constexpr char kSegmentEnd = '-';
constexpr char kTrayMark = 'l';
constexpr size_t kMinSegment = 3;  // a shorter segment ends the definition
constexpr size_t kTrayEntryLength = 8;

// Segments before the first one shorter than kMinSegment.
std::vector<std::string_view> ReadSegments(std::string_view def) {
    std::vector<std::string_view> segments;
    for (size_t start = 0;;) {
        const size_t end = def.find(kSegmentEnd, start);
        const std::string_view segment = def.substr(start, end - start);
        if (segment.size() < kMinSegment) break;
        segments.push_back(segment);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return segments;
}

bool IsTrayEntry(std::string_view segment) { return segment.front() == kTrayMark; }

bool IsCellChar(char ch) {
    return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'h' && ch != 'e');
}

int TwoDigits(char tens, char ones) { return 10 * (tens - '0') + (ones - '0'); }

// Board rows in the text and the length of the first, each capped at kMaxExtent.
void MeasureBoard(BoardModel& board, const std::vector<std::string_view>& segments) {
    int rows = 0;
    int width = 0;
    for (std::string_view segment : segments) {
        if (IsTrayEntry(segment)) continue;
        if (rows == 0) {
            width = static_cast<int>(std::min<size_t>(segment.size(), BoardModel::kMaxExtent));
        }
        ++rows;
    }
    board.width = width;
    board.height = std::min(rows, BoardModel::kMaxExtent);
}

void ResetPieceExtents(BoardModel& board) {
    for (int p = 0; p < BoardModel::kBuiltSlots; ++p) {
        board.minCol[p] = 100;
        board.maxCol[p] = -100;
        board.minRow[p] = 100;
        board.maxRow[p] = -100;
    }
}

// Gives piece index n to every scanned cell of identifier id; false if there is none.
bool IndexPieceCells(BoardModel& board, char id, int n) {
    bool found = false;
    for (int r = 0; r <= board.height; ++r) {
        for (int c = 0; c <= board.width; ++c) {
            if (board.cellCodes[r][c] != id) continue;
            board.solutionPiece[r][c] = n;
            board.minCol[n] = std::min(board.minCol[n], c);
            board.maxCol[n] = std::max(board.maxCol[n], c);
            board.minRow[n] = std::min(board.minRow[n], r);
            board.maxRow[n] = std::max(board.maxRow[n], r);
            found = true;
        }
    }
    return found;
}

}  // namespace

void ParseDefinition(BoardModel& board, std::string_view definition) {
    for (auto& row : board.cellCodes)
        std::fill(std::begin(row), std::end(row), BoardModel::kNoCell);
    const std::vector<std::string_view> segments = ReadSegments(definition);
    MeasureBoard(board, segments);
    int k = 0;
    for (std::string_view segment : segments) {
        if (IsTrayEntry(segment)) {
            ApplyTrayEntry(board, segment);
        } else {
            StoreBoardRow(board, board.height - 1 - k, segment);
            ++k;
        }
    }
}

void ApplyTrayEntry(BoardModel& board, std::string_view entry) {
    if (entry.size() < kTrayEntryLength) return;
    const size_t p = BoardModel::kPieceIds.find(entry[1]);
    if (p == std::string_view::npos || p >= static_cast<size_t>(BoardModel::kSlots)) return;
    board.trayCol[p] = TwoDigits(entry[3], entry[4]);
    board.trayRow[p] = TwoDigits(entry[6], entry[7]);
}

void StoreBoardRow(BoardModel& board, int row, std::string_view text) {
    if (row < 0 || row >= BoardModel::kMaxExtent) return;
    int c = 0;
    for (char ch : text) {
        if (c >= BoardModel::kMaxExtent) return;
        if (IsCellChar(ch)) board.cellCodes[row][c] = static_cast<unsigned char>(ch);
        if (IsCellChar(ch) || ch == '.') ++c;
    }
}

int IndexPieces(BoardModel& board) {
    ResetPieceExtents(board);
    for (int r = 0; r <= board.height; ++r) {
        for (int c = 0; c <= board.width; ++c) board.solutionPiece[r][c] = -1;
    }
    int n = 0;
    for (char id : BoardModel::kPieceIds) {
        if (IndexPieceCells(board, id, n)) ++n;
    }
    return n;
}

}  // namespace game
