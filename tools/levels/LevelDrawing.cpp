#include "LevelDrawing.h"

#include <algorithm>
#include <vector>

#include "game/level/DefinitionFormat.h"
#include "game/level/TrayLayout.h"

namespace levels {
namespace {

using game::Cell;
using game::Cells;

constexpr char kEmpty = '.';
constexpr char kFreeBoardCell = 'o';

// A text grid spanning rows [top, bottom] and columns [left, right].
struct Canvas {
    int top, bottom, left, right;
    std::vector<std::string> rows;

    Canvas(int t, int b, int l, int r)
        : top(t), bottom(b), left(l), right(r), rows(b - t + 1, std::string(r - l + 1, kEmpty)) {}
    void Put(int row, int col, char ch) { rows[row - top][col - left] = ch; }
    std::string Text() const {
        std::string text;
        for (const std::string& row : rows) text += row + "\n";
        return text;
    }
};

char Id(size_t p) { return p < game::kLevelIds.size() ? game::kLevelIds[p] : '?'; }

}  // namespace

std::string DrawBoard(const game::LevelModel& level, const Cells& anchors) {
    Canvas canvas(0, std::max(level.height, 1) - 1, 0, std::max(level.width, 1) - 1);
    const auto put = [&](Cell c, char ch) { canvas.Put(level.height - 1 - c.row, c.col, ch); };
    for (Cell c : level.BoardCells()) put(c, kFreeBoardCell);
    for (size_t p = 0; p < anchors.size() && p < level.pieces.size(); ++p) {
        for (Cell step : game::ShapeOf(level.pieces[p])) {
            put({anchors[p].row + step.row, anchors[p].col + step.col}, Id(p));
        }
    }
    return canvas.Text();
}

std::string DrawTray(const game::LevelModel& level) {
    std::vector<Cells> rest;
    int top = 0, bottom = game::kTrayRows - 1, left = 0, right = game::kTrayLastCol + 1;
    for (size_t p = 0; p < level.pieces.size(); ++p) {
        rest.push_back(game::TrayCells(level.pieces[p], level.tray[p]));
        for (Cell c : rest.back()) {
            top = std::min(top, c.row);
            bottom = std::max(bottom, c.row);
            left = std::min(left, c.col);
            right = std::max(right, c.col);
        }
    }
    Canvas canvas(top, bottom, left, right);
    for (size_t p = 0; p < rest.size(); ++p) {
        for (Cell c : rest[p]) canvas.Put(c.row, c.col, Id(p));
    }
    return canvas.Text();
}

}  // namespace levels
