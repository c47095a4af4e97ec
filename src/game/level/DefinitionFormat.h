// The layout that every built-in definition keeps: tray entries "lI,CC,RR",
// then 14 board rows of 18 characters from ".0123456789ab", then the empty
// segment after the final "-". The play parse accepts any text; this reader
// tells what breaks the layout.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/level/LevelModel.h"

namespace game {

constexpr std::string_view kLevelIds = "0123456789ab";  // identifiers a built-in level may use
constexpr int kBoardRows = 14;
constexpr int kBoardCols = 18;

struct TrayEntry {
    char id = 0;
    TrayPosition at;
};

struct DefinitionParts {
    std::vector<TrayEntry> trayEntries;  // in text order
    std::vector<std::string_view> rows;  // board rows, top first
    std::string error;                   // the first thing that breaks the layout; empty if none
};

DefinitionParts ReadDefinitionParts(std::string_view definition);

}  // namespace game
