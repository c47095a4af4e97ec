#include "game/level/LevelCheck.h"

#include <algorithm>
#include <set>

#include "game/level/DefinitionFormat.h"
#include "game/level/LevelSolver.h"
#include "game/level/TrayLayout.h"

namespace game {
namespace {

constexpr size_t kMinPieces = 3;
constexpr size_t kMaxPieces = 12;
constexpr size_t kMinPieceCells = 4;
constexpr size_t kMaxPieceCells = 7;

using Faults = std::vector<std::string>;

std::string Piece(size_t p) { return "piece " + std::string(1, kLevelIds[p]); }

std::string Join(const std::vector<int>& values) {
    std::string text;
    for (int v : values) text += (text.empty() ? "" : ", ") + std::to_string(v);
    return text;
}

void CheckIdentifiers(const DefinitionParts& parts, size_t n, Faults& faults) {
    std::set<char> ids;
    for (std::string_view row : parts.rows) ids.insert(row.begin(), row.end());
    ids.erase('.');
    const std::string used(ids.begin(), ids.end());
    if (used != kLevelIds.substr(0, std::min(n, kLevelIds.size()))) {
        faults.push_back("board identifiers \"" + used + "\" are not the first " +
                         std::to_string(n) + " of \"" + std::string(kLevelIds) + "\"");
    }
}

void CheckPiece(const Cells& cells, size_t p, Faults& faults) {
    if (cells.size() < kMinPieceCells || cells.size() > kMaxPieceCells) {
        faults.push_back(Piece(p) + " has " + std::to_string(cells.size()) + " cells, not 4 to 7");
    }
    if (!IsConnected(cells)) faults.push_back(Piece(p) + " is not connected");
    if (!std::all_of(cells.begin(), cells.end(), OnLattice)) {
        faults.push_back(Piece(p) + " has a cell where row + column is odd");
    }
}

// A definition that keeps the layout names at most the 12 identifiers of kLevelIds.
void CheckPieces(const LevelModel& level, Faults& faults) {
    const size_t n = level.pieces.size();
    if (n < kMinPieces || n > kMaxPieces) {
        faults.push_back("has " + std::to_string(n) + " pieces, not 3 to 12");
    }
    for (size_t p = 0; p < n; ++p) CheckPiece(level.pieces[p], p, faults);
}

void CheckShapesDistinct(const LevelModel& level, Faults& faults) {
    for (size_t p = 0; p < level.pieces.size(); ++p) {
        for (size_t q = 0; q < p; ++q) {
            if (ShapeOf(level.pieces[p]) == ShapeOf(level.pieces[q])) {
                faults.push_back(Piece(q) + " and " + Piece(p) + " have the same shape");
            }
        }
    }
}

std::string EntryName(const TrayEntry& entry) {
    return "tray entry of " + std::string(1, entry.id);
}

void CheckTrayEntries(bool extra, const DefinitionParts& parts, size_t n, Faults& faults) {
    const size_t expected = n + (extra ? 1 : 0);
    if (parts.trayEntries.size() != expected) {
        faults.push_back("has " + std::to_string(parts.trayEntries.size()) + " tray entries, not " +
                         std::to_string(expected) +
                         (extra ? " (one per piece and one extra)" : " (one per piece)"));
    }
    std::vector<TrayPosition> seen;
    for (size_t i = 0; i < parts.trayEntries.size(); ++i) {
        const TrayEntry& entry = parts.trayEntries[i];
        if (i < kLevelIds.size() && entry.id != kLevelIds[i]) {
            faults.push_back("tray entry " + std::to_string(i) + " is for " +
                             std::string(1, entry.id) + ", not " + std::string(1, kLevelIds[i]) +
                             " (entries go in identifier order)");
        }
        if (!IsTrayEntryPosition(entry.at)) {
            faults.push_back(EntryName(entry) +
                             " is not at an even column 4 to 28 and a row 0 to 11");
        }
        if (std::find(seen.begin(), seen.end(), entry.at) != seen.end()) {
            faults.push_back(EntryName(entry) + " shares its tray position with another");
        }
        seen.push_back(entry.at);
    }
}

void CheckTablePlace(LevelAddress address, const LevelModel& level, Faults& faults) {
    const TableContent& table = TableOf(address);
    const int n = static_cast<int>(level.pieces.size());
    const auto& counts = table.levelsByPieces;
    if (std::none_of(counts.begin(), counts.end(), [n](auto c) { return c.first == n; })) {
        std::vector<int> allowed;
        for (auto c : counts) allowed.push_back(c.first);
        faults.push_back("has " + std::to_string(n) + " pieces; " + std::string(table.name) +
                         " holds levels of " + Join(allowed));
    }
    const Cells board = level.BoardCells();
    const int cells = static_cast<int>(board.size());
    if (std::find(table.cellCounts.begin(), table.cellCounts.end(), cells) ==
        table.cellCounts.end()) {
        faults.push_back("has " + std::to_string(cells) + " board cells; " +
                         std::string(table.name) + " holds boards of " + Join(table.cellCounts));
    }
    const Outline* outline = FindOutline(board);
    if (outline == nullptr) {
        faults.push_back("board outline is none of the nine outlines");
    } else if (!OutlineAllowed(address, outline->id)) {
        faults.push_back("uses the " + std::string(outline->name) +
                         " outline, which this level may not");
    }
}

void CheckTray(const LevelModel& level, Faults& faults) {
    const std::string fault = TrayFault(level);
    if (!fault.empty()) faults.push_back("tray is not clean: " + fault);
}

uint64_t CheckSolution(const LevelModel& level, Faults& faults) {
    const SolveResult result = CountSolutions(level, 2);
    if (result.solutions == 1) return result.nodes;
    faults.push_back(result.solutions == 0 ? "has no solution" : "has more than one solution");
    return 0;
}

void CheckKnownOutline(const LevelModel& level, Faults& faults) {
    if (FindOutline(level.BoardCells()) == nullptr)
        faults.push_back("board outline is none of the nine outlines");
}

// The rules of every level; `place` adds those of where the level stands.
template <class PlaceCheck>
LevelReport CheckRules(std::string_view definition, bool extraEntry, PlaceCheck place) {
    LevelReport report;
    const DefinitionParts parts = ReadDefinitionParts(definition);
    if (!parts.error.empty()) {
        report.faults.push_back("breaks the format: definition " + parts.error);
        return report;
    }
    const LevelModel level = ReadLevelModel(definition);
    const size_t n = level.pieces.size();
    CheckIdentifiers(parts, n, report.faults);
    CheckPieces(level, report.faults);
    CheckShapesDistinct(level, report.faults);
    CheckTrayEntries(extraEntry, parts, n, report.faults);
    place(level, report.faults);
    CheckTray(level, report.faults);
    report.effort = CheckSolution(level, report.faults);
    return report;
}

}  // namespace

LevelReport CheckLevel(LevelAddress address, std::string_view definition) {
    return CheckRules(definition, HasExtraTrayEntry(address),
                      [address](const LevelModel& level, Faults& faults) {
                          CheckTablePlace(address, level, faults);
                      });
}

LevelReport CheckDailyLevel(std::string_view definition) {
    return CheckRules(definition, false, CheckKnownOutline);
}

std::string AddressText(LevelAddress address) {
    return std::to_string(address.difficulty) + " " + std::to_string(address.rel);
}

}  // namespace game
