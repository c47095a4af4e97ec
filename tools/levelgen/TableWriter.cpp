#include "TableWriter.h"

namespace levelgen {

std::string TableFileName(const game::TableContent& table) {
    return std::string(table.name) + ".cpp";
}

std::string WriteTable(const game::TableContent& table, std::span<const game::LevelEntry> levels,
                       uint64_t seed) {
    const std::string name(table.name);
    std::string text =
        "// The levels of difficulty " + std::to_string(table.difficulty) + ", level indexes " +
        std::to_string(table.first) + " to " + std::to_string(table.first + table.count - 1) +
        ".\n// Written by hexfill-levelgen --seed " + std::to_string(seed) +
        "; change the generator, not this file.\n"
        "#include \"game/level/LevelTables.h\"\n\nnamespace game {\n\n// clang-format off\n"
        "const std::string_view " +
        name + "::TabDef[" + std::to_string(table.count) + "] = {\n";
    for (const game::LevelEntry& level : levels) {
        const int rel = level.address.rel;
        if (level.address.difficulty != table.difficulty || rel < table.first ||
            rel >= table.first + table.count) {
            continue;
        }
        text += "    /* " + std::to_string(rel) + " */ \"" + level.definition + "\",\n";
    }
    return text + "};\n// clang-format on\n\n}  // namespace game\n";
}

}  // namespace levelgen
