/*
 * Turns a seed into a level by repeated tries and writes levels as definition text. A try cuts the
 * outline, rejects equal shapes, asks the solver for a single solution and then packs the tray;
 * any failure drops the whole try.
 */
#include "game/level/LevelMaker.h"

#include <cstdio>
#include <optional>
#include <set>

#include "game/level/Carve.h"
#include "game/level/DefinitionFormat.h"
#include "game/level/LevelSolver.h"
#include "game/level/TrayPacking.h"

namespace game {
namespace {

bool ShapesDistinct(const std::vector<Cells>& pieces) {
    std::set<Cells> shapes;
    for (const Cells& piece : pieces) shapes.insert(ShapeOf(piece));
    return shapes.size() == pieces.size();
}

// One try: nothing when the cut, the solution count or the tray does not work out.
std::optional<LevelModel> TryLevel(const Outline& outline, int pieces, Rng& rng) {
    std::optional<std::vector<Cells>> cut = CarvePieces(outline.cells, pieces, rng);
    if (!cut || !ShapesDistinct(*cut)) return std::nullopt;
    // The position in this list becomes the identifier, so the shuffle must come before the tray
    // is packed, which goes by piece index.
    rng.Shuffle(*cut);
    LevelModel level{kBoardCols, kBoardRows, std::move(*cut), {}};
    if (CountSolutions(level, 2).solutions != 1) return std::nullopt;
    std::optional<std::vector<TrayPosition>> tray = PackTray(level.pieces, rng);
    if (!tray) return std::nullopt;
    level.tray = std::move(*tray);
    return level;
}

std::string TrayEntryText(char id, TrayPosition at) {
    char text[16];
    std::snprintf(text, sizeof text, "l%c,%02d,%02d", id, at.col, at.row);
    return text;
}

}  // namespace

LevelModel MakeLevel(OutlineId outline, int pieces, uint64_t seed) {
    // One generator serves all tries, so a failed try leads on to different draws while the seed
    // still fixes the whole sequence.
    Rng rng(seed);
    for (;;) {
        std::optional<LevelModel> level = TryLevel(OutlineOf(outline), pieces, rng);
        if (level) return *level;
    }
}

std::string WriteDefinition(const std::vector<Cells>& pieces,
                            const std::vector<TrayPosition>& tray) {
    std::string text;
    for (size_t p = 0; p < tray.size(); ++p) text += TrayEntryText(kLevelIds[p], tray[p]) + "-";
    std::vector<std::string> rows(kBoardRows, std::string(kBoardCols, '.'));
    for (size_t p = 0; p < pieces.size(); ++p) {
        // Text rows run from the top, so board row 0 goes to rows[13] and row 13 to rows[0].
        for (Cell c : pieces[p]) rows[kBoardRows - 1 - c.row][c.col] = kLevelIds[p];
    }
    for (const std::string& row : rows) text += row + "-";
    return text;
}

}  // namespace game
