#include "LevelSource.h"

#include <charconv>
#include <cstdio>
#include <sstream>

#include "game/daily/DailyLevel.h"
#include "game/level/LevelTables.h"

namespace levels {
namespace {

std::optional<int> ReadInt(const std::string& text, int first, int last) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < first || value > last) {
        return std::nullopt;
    }
    return value;
}

const std::string kLastIndex = std::to_string(game::kLevelsPerDifficulty - 1);

std::optional<game::LevelAddress> ReadAddress(const std::string& difficulty,
                                              const std::string& rel) {
    const auto d = ReadInt(difficulty, 0, game::kDifficulties - 1);
    const auto n = ReadInt(rel, 0, game::kLevelsPerDifficulty - 1);
    if (!d || !n) return std::nullopt;
    return game::LevelAddress{*d, *n};
}

std::string Trimmed(std::string text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

std::optional<NamedLevel> BuiltInLevel(const std::string& difficulty, const std::string& rel) {
    const auto address = ReadAddress(difficulty, rel);
    if (!address) {
        std::fprintf(stderr, "no level \"%s %s\": the difficulty is 0 or 1 and the index 0 to %s\n",
                     difficulty.c_str(), rel.c_str(), kLastIndex.c_str());
        return std::nullopt;
    }
    return NamedLevel{"level " + game::AddressText(*address),
                      std::string(game::LevelDefinition(address->difficulty, address->rel))};
}

NamedLevel StdinLevel(std::istream& in) {
    std::ostringstream text;
    text << in.rdbuf();
    return {"the definition on stdin", Trimmed(text.str())};
}

std::optional<NamedLevel> DailyLevel(const std::string& date) {
    const std::optional<game::CalendarDate> day = game::ParseDate(date);
    if (!day) {
        std::fprintf(stderr,
                     "no day \"%s\": the date is YYYY-MM-DD, a real day of the years 1 to 9999\n",
                     date.c_str());
        return std::nullopt;
    }
    return NamedLevel{"daily " + game::DateText(*day), game::DailyDefinition(*day)};
}

LevelFile ReadLevelFile(std::istream& in) {
    LevelFile file;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream fields(line);
        std::string difficulty, rel, definition, rest;
        if (!(fields >> difficulty)) continue;
        fields >> rel >> definition >> rest;
        const auto address = ReadAddress(difficulty, rel);
        if (!address || definition.empty() || !rest.empty()) {
            file.faults.push_back({"line " + std::to_string(number),
                                   "is not \"difficulty index definition\" with difficulty 0 or 1 "
                                   "and index 0 to " +
                                       kLastIndex});
            continue;
        }
        file.levels.push_back({*address, definition});
    }
    return file;
}

}  // namespace levels
