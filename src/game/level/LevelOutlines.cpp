#include "game/level/LevelOutlines.h"

#include <algorithm>
#include <vector>

#include "game/level/DefinitionFormat.h"

namespace game {
namespace {

// Every second column from first to last of one text row (row 0 is the top).
struct Run {
    int textRow, first, last;
};

Outline MakeOutline(OutlineId id, std::string_view name, std::initializer_list<Run> runs) {
    Outline outline{id, name, {}};
    for (const Run& run : runs) {
        for (int col = run.first; col <= run.last; col += 2) {
            outline.cells.push_back({kBoardRows - 1 - run.textRow, col});
        }
    }
    std::sort(outline.cells.begin(), outline.cells.end());
    return outline;
}

std::vector<Outline> MakeOutlines() {
    using enum OutlineId;
    return {
        MakeOutline(k19, "19 cells",
                    {{4, 5, 5},
                     {4, 13, 13},
                     {5, 4, 6},
                     {5, 12, 14},
                     {6, 3, 15},
                     {7, 4, 6},
                     {7, 12, 14},
                     {8, 5, 5},
                     {8, 13, 13}}),
        MakeOutline(k28, "28 cells",
                    {{4, 5, 13}, {5, 4, 14}, {6, 3, 7}, {6, 11, 15}, {7, 4, 14}, {8, 5, 13}}),
        MakeOutline(k29, "29 cells", {{4, 5, 13}, {5, 4, 14}, {6, 3, 15}, {7, 4, 14}, {8, 5, 13}}),
        MakeOutline(k30, "30 cells",
                    {{4, 3, 15}, {5, 4, 14}, {6, 5, 7}, {6, 11, 13}, {7, 4, 14}, {8, 3, 15}}),
        MakeOutline(k31, "31 cells", {{4, 3, 15}, {5, 4, 14}, {6, 5, 13}, {7, 4, 14}, {8, 3, 15}}),
        MakeOutline(k47, "47 cells",
                    {{3, 4, 6},
                     {3, 12, 14},
                     {4, 3, 15},
                     {5, 2, 16},
                     {6, 1, 17},
                     {7, 2, 16},
                     {8, 3, 15},
                     {9, 4, 6},
                     {9, 12, 14}}),
        MakeOutline(k48, "48 cells",
                    {{3, 4, 14},
                     {4, 3, 15},
                     {5, 2, 16},
                     {6, 1, 5},
                     {6, 13, 17},
                     {7, 2, 16},
                     {8, 3, 15},
                     {9, 4, 14}}),
        MakeOutline(
            k51Full, "51 cells, full",
            {{3, 4, 14}, {4, 3, 15}, {5, 2, 16}, {6, 1, 17}, {7, 2, 16}, {8, 3, 15}, {9, 4, 14}}),
        MakeOutline(k51Notched, "51 cells, notched",
                    {{3, 2, 6},
                     {3, 12, 16},
                     {4, 1, 7},
                     {4, 11, 17},
                     {5, 2, 16},
                     {6, 3, 15},
                     {7, 2, 16},
                     {8, 1, 7},
                     {8, 11, 17},
                     {9, 2, 6},
                     {9, 12, 16}}),
    };
}

}  // namespace

std::span<const Outline> Outlines() {
    static const std::vector<Outline> outlines = MakeOutlines();
    return outlines;
}

const Outline& OutlineOf(OutlineId id) { return Outlines()[static_cast<size_t>(id)]; }

const Outline* FindOutline(const Cells& cells) {
    for (const Outline& outline : Outlines()) {
        if (outline.cells == cells) return &outline;
    }
    return nullptr;
}

}  // namespace game
