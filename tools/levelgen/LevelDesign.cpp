/*
 * Makes one level by trying random cuts until one has distinct shapes, a single solution and a
 * tray that packs, and turns pieces and tray into definition text. All tries draw from one
 * generator seeded once, so each failure moves on to new random values while the result still
 * depends only on the arguments.
 */
#include "LevelDesign.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "Carve.h"
#include "TrayPacking.h"
#include "game/level/DefinitionFormat.h"
#include "game/level/LevelSolver.h"

namespace levelgen {
namespace {

using game::Cells;

// Equal shapes collapse in the set, so a smaller set means a repeat.
bool ShapesDistinct(const std::vector<Cells>& pieces) {
    std::set<Cells> shapes;
    for (const Cells& piece : pieces) shapes.insert(game::ShapeOf(piece));
    return shapes.size() == pieces.size();
}

// One try: nothing when the cut, the solution count or the tray does not work out.
std::optional<game::LevelModel> TryDesign(const game::Outline& outline, int pieces, Rng& rng) {
    std::optional<std::vector<Cells>> cut = CarvePieces(outline.cells, pieces, rng);
    if (!cut || !ShapesDistinct(*cut)) return std::nullopt;
    // Carving order favours tight cells, so the shuffle frees identifiers from it. It must precede
    // PackTray, whose entries follow the piece order.
    rng.Shuffle(*cut);
    game::LevelModel level{game::kBoardCols, game::kBoardRows, std::move(*cut), {}};
    // A limit of 2 is enough to tell a unique solution from several.
    if (game::CountSolutions(level, 2).solutions != 1) return std::nullopt;
    std::optional<std::vector<game::TrayPosition>> tray = PackTray(level.pieces, rng);
    if (!tray) return std::nullopt;
    level.tray = std::move(*tray);
    return level;
}

// Identifier a at column 3, row 12 gives "la,03,12".
std::string TrayEntryText(char id, game::TrayPosition at) {
    char text[16];
    std::snprintf(text, sizeof text, "l%c,%02d,%02d", id, at.col, at.row);
    return text;
}

}  // namespace

Design DesignLevel(game::OutlineId outline, int pieces, uint64_t seed) {
    Rng rng(seed);
    // There is no limit on tries, so the outline and piece count must allow a valid design.
    for (;;) {
        std::optional<game::LevelModel> level = TryDesign(game::OutlineOf(outline), pieces, rng);
        if (level) return {*level, game::DifficultyMeasure(*level)};
    }
}

std::string WriteDefinition(const std::vector<Cells>& pieces,
                            const std::vector<game::TrayPosition>& tray) {
    std::string text;
    for (size_t p = 0; p < tray.size(); ++p)
        text += TrayEntryText(game::kLevelIds[p], tray[p]) + "-";
    std::vector<std::string> rows(game::kBoardRows, std::string(game::kBoardCols, '.'));
    for (size_t p = 0; p < pieces.size(); ++p) {
        for (game::Cell c : pieces[p])
            rows[game::kBoardRows - 1 - c.row][c.col] = game::kLevelIds[p];
    }
    for (const std::string& row : rows) text += row + "-";
    return text;
}

}  // namespace levelgen
