// The small board of the game's tests, in the level format: five pieces on
// fifteen cells. Two equal bars, 0 in row 5 and 1 in row 7, each on columns 3
// to 9; a single cell, 2 at row 5, column 13; piece 3 over rows 6 to 8 and
// piece 4 over rows 9 and 10. The text's first row is grid row 13.
#pragma once

#include <string>

namespace game::test {

inline const std::string kFixtureBoard =
    "l0,04,00-l1,16,00-l2,28,00-l3,10,04-l4,22,04-"
    "..................-..................-..................-"
    "......4...........-.....4.4..........-............3.....-"
    "...1.1.1.1...3....-............3.....-...0.0.0.0...2....-"
    "..................-..................-..................-"
    "..................-..................-";

}  // namespace game::test
