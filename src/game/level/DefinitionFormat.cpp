#include "game/level/DefinitionFormat.h"

#include <cctype>

namespace game {
namespace {

constexpr std::string_view kRowChars = ".0123456789ab";

std::string Quoted(std::string_view text) {
    std::string quoted(1, '"');
    quoted.append(text);
    return quoted += '"';
}

bool IsDigit(char ch) { return std::isdigit(static_cast<unsigned char>(ch)) != 0; }

// "lI,CC,RR" with I a level identifier and C, R decimal digits.
bool IsTrayEntryText(std::string_view s) {
    return s.size() == 8 && s[0] == 'l' && kLevelIds.find(s[1]) != std::string_view::npos &&
           s[2] == ',' && IsDigit(s[3]) && IsDigit(s[4]) && s[5] == ',' && IsDigit(s[6]) &&
           IsDigit(s[7]);
}

TrayEntry ReadTrayEntry(std::string_view s) {
    return {s[1], {10 * (s[3] - '0') + (s[4] - '0'), 10 * (s[6] - '0') + (s[7] - '0')}};
}

std::string RowFault(std::string_view row, int number) {
    const std::string name = "board row " + std::to_string(number) + " " + Quoted(row);
    if (row.size() != kBoardCols) {
        return name + " has " + std::to_string(row.size()) + " characters, not " +
               std::to_string(kBoardCols);
    }
    const size_t bad = row.find_first_not_of(kRowChars);
    if (bad != std::string_view::npos) {
        return name + " holds " + Quoted(row.substr(bad, 1)) + " (rows use . 0-9 a b)";
    }
    return {};
}

std::vector<std::string_view> SplitSegments(std::string_view def) {
    std::vector<std::string_view> segments;
    for (size_t start = 0;;) {
        const size_t end = def.find('-', start);
        segments.push_back(def.substr(start, end - start));
        if (end == std::string_view::npos) return segments;
        start = end + 1;
    }
}

// Files a segment before the final empty one; returns what is wrong with it.
std::string ReadSegment(std::string_view s, DefinitionParts& parts) {
    if (s.empty()) return "has an empty segment before the end";
    if (s[0] == 'l') {
        if (!parts.rows.empty()) return "has tray entry " + Quoted(s) + " after a board row";
        if (!IsTrayEntryText(s)) return "tray entry " + Quoted(s) + " is not of the form lI,CC,RR";
        parts.trayEntries.push_back(ReadTrayEntry(s));
        return {};
    }
    parts.rows.push_back(s);
    return RowFault(s, static_cast<int>(parts.rows.size()) - 1);
}

}  // namespace

DefinitionParts ReadDefinitionParts(std::string_view definition) {
    DefinitionParts parts;
    if (definition.empty()) {
        parts.error = "is empty";
        return parts;
    }
    if (definition.back() != '-') {
        parts.error = "does not end with \"-\"";
        return parts;
    }
    const std::vector<std::string_view> segments = SplitSegments(definition);
    for (size_t i = 0; i + 1 < segments.size() && parts.error.empty(); ++i) {
        parts.error = ReadSegment(segments[i], parts);
    }
    if (parts.error.empty() && parts.rows.size() != kBoardRows) {
        parts.error = "has " + std::to_string(parts.rows.size()) + " board rows, not " +
                      std::to_string(kBoardRows);
    }
    return parts;
}

}  // namespace game
