// The level data of the play controller: the parse of a definition into the
// board grid and tray positions, and the piece index derived from it.
//
// The parse accepts any text. A board holds at most kMaxExtent rows and
// columns, so that the piece scan, which reads one row and one column beyond
// the board, stays inside the grid: rows after the 19th and positions after
// the 19th of a row are ignored.
#include <algorithm>
#include <vector>

#include "game/level/LevelTables.h"
#include "game/play/PlayScript.h"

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
void MeasureBoard(PlayScript& play, const std::vector<std::string_view>& segments) {
    int rows = 0;
    int width = 0;
    for (std::string_view segment : segments) {
        if (IsTrayEntry(segment)) continue;
        if (rows == 0) {
            width = static_cast<int>(std::min<size_t>(segment.size(), PlayScript::kMaxExtent));
        }
        ++rows;
    }
    play.LocFrameMaxX = width;
    play.LocFrameMaxY = std::min(rows, PlayScript::kMaxExtent);
}

void ResetPieceExtents(PlayScript& play) {
    for (int p = 0; p < PlayScript::kPieceSlots; ++p) {
        play.MastCubeMinX[p] = 100;
        play.MastCubeMaxX[p] = -100;
        play.MastCubeMinY[p] = 100;
        play.MastCubeMaxY[p] = -100;
    }
}

// Gives piece index n to every scanned cell of identifier id; false if there is none.
bool IndexPieceCells(PlayScript& play, char id, int n) {
    bool found = false;
    for (int r = 0; r <= play.LocFrameMaxY; ++r) {
        for (int c = 0; c <= play.LocFrameMaxX; ++c) {
            if (play.DefLocTab[r][c] != id) continue;
            play.MastCubeId[r][c] = n;
            play.MastCubeMinX[n] = std::min(play.MastCubeMinX[n], c);
            play.MastCubeMaxX[n] = std::max(play.MastCubeMaxX[n], c);
            play.MastCubeMinY[n] = std::min(play.MastCubeMinY[n], r);
            play.MastCubeMaxY[n] = std::max(play.MastCubeMaxY[n], r);
            found = true;
        }
    }
    return found;
}

}  // namespace

void PlayScript::CopyDataToBuffers(int rel) {
    CopyDefinitionToBuffers(LevelDefinition(SelDiff, rel));
}

void PlayScript::CopyDefinitionToBuffers(std::string_view def) {
    for (auto& row : DefLocTab) std::fill(std::begin(row), std::end(row), kNoCell);
    const std::vector<std::string_view> segments = ReadSegments(def);
    MeasureBoard(*this, segments);
    int k = 0;
    for (std::string_view segment : segments) {
        if (IsTrayEntry(segment)) {
            GetBufferInfo(std::string(segment));
        } else {
            CopyDataToBuffer(LocFrameMaxY - 1 - k, std::string(segment));
            ++k;
        }
    }
}

void PlayScript::GetBufferInfo(const std::string& str) {
    if (str.size() < kTrayEntryLength) return;
    const size_t p = DefMastIdStr.find(str[1]);
    if (p == std::string::npos || p >= static_cast<size_t>(DefMastCubeMax)) return;
    LocTabExtPosX[p] = TwoDigits(str[3], str[4]);
    LocTabExtPosY[p] = TwoDigits(str[6], str[7]);
}

void PlayScript::CopyDataToBuffer(int rey, const std::string& str) {
    if (rey < 0 || rey >= kMaxExtent) return;
    int c = 0;
    for (char ch : str) {
        if (c >= kMaxExtent) return;
        if (IsCellChar(ch)) DefLocTab[rey][c] = static_cast<unsigned char>(ch);
        if (IsCellChar(ch) || ch == '.') ++c;
    }
}

int PlayScript::GetBufferMastCubes() {
    ResetPieceExtents(*this);
    for (int r = 0; r <= LocFrameMaxY; ++r) {
        for (int c = 0; c <= LocFrameMaxX; ++c) MastCubeId[r][c] = -1;
    }
    int n = 0;
    for (char id : DefMastIdStr) {
        if (IndexPieceCells(*this, id, n)) ++n;
    }
    return n;
}

}  // namespace game
