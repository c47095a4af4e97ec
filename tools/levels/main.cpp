// hexfill-levels: the level designer's tool.
//
//   hexfill-levels list              every built-in level: difficulty, index, definition
//   hexfill-levels check [FILE]      every rule, for the built-in set or FILE's lines
//                                    "D N definition"
//   hexfill-levels solve [D N]       solution count and one solution; without D N, of a
//                                    definition on stdin
//   hexfill-levels show D N          the board and the tray
//   hexfill-levels daily YYYY-MM-DD  the day's puzzle: its definition, then as solve
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "Commands.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: hexfill-levels list\n"
                 "       hexfill-levels check [FILE]\n"
                 "       hexfill-levels solve [D N]   (without D N, reads a definition on stdin)\n"
                 "       hexfill-levels show D N\n"
                 "       hexfill-levels daily YYYY-MM-DD\n");
    return 2;
}

int Run(const std::vector<std::string>& args) {
    const std::string command = args.empty() ? "" : args[0];
    if (command == "list" && args.size() == 1) return levels::ListLevels();
    if (command == "check" && args.size() <= 2) {
        return levels::CheckLevels(args.size() == 2 ? std::optional(args[1]) : std::nullopt);
    }
    if (command == "solve" && args.size() == 1)
        return levels::SolveLevel(levels::StdinLevel(std::cin));
    if ((command == "solve" || command == "show") && args.size() == 3) {
        const auto level = levels::BuiltInLevel(args[1], args[2]);
        if (!level) return 1;
        return command == "solve" ? levels::SolveLevel(*level) : levels::ShowLevel(*level);
    }
    if (command == "daily" && args.size() == 2) {
        const auto level = levels::DailyLevel(args[1]);
        return level ? levels::PrintAndSolveLevel(*level) : 1;
    }
    return Usage();
}

}  // namespace

int main(int argc, char** argv) { return Run(std::vector<std::string>(argv + 1, argv + argc)); }
