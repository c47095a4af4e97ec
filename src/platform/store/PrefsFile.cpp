/*
 * Turns preference values into the store's text and back again. EncodePrefs escapes the keys and
 * closes the text with a checksum of all that precedes it. DecodePrefs checks in stages: the
 * header, so that a foreign file or another version is named as such, then the checksum, and only
 * then the entries, which go straight into the result's maps. The first stage to fail puts its
 * reason in `why` and gives nullopt, so no caller sees half a store.
 */
#include "platform/store/PrefsFile.h"

#include <array>
#include <cstdio>

#include "platform/text/Numbers.h"

namespace hf {

namespace {

// The newline is part of the match, so a version such as 12 does not pass for 1.
constexpr std::string_view kHeader = "hexfill-prefs 1\n";
constexpr std::string_view kFormatName = "hexfill-prefs ";
constexpr std::string_view kChecksumLabel = "crc32 ";
constexpr std::size_t kChecksumDigits = 8;

// EscapeKey and UnescapeKey share this test, so a byte that one would escape is refused raw by the
// other. A space must be escaped because ParseEntry splits a line at its spaces.
bool KeptRaw(unsigned char c) { return c > ' ' && c < 0x7f && c != '\\'; }

std::string EscapeKey(std::string_view key) {
    std::string out;
    for (unsigned char c : key) {
        if (KeptRaw(c)) {
            out += static_cast<char>(c);
        } else if (c == '\\') {
            out += "\\\\";
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        }
    }
    return out;
}

bool ParseWhole(std::string_view text, int& value) { return ParseInt(text, value); }
bool ParseWhole(std::string_view text, float& value) { return ParseFloat(text, value); }

std::optional<std::string> UnescapeKey(std::string_view text) {
    std::string key;
    // Both escapes advance `i` by one less than their length, as the loop adds the last step:
    // "\x20" is four bytes, so 3 and then 1. The length check refuses a key that ends after one
    // hex digit.
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char c = text[i];
        if (KeptRaw(c)) {
            key += static_cast<char>(c);
        } else if (text.substr(i, 2) == "\\\\") {
            key += '\\';
            ++i;
        } else if (unsigned byte; text.substr(i, 2) == "\\x" && i + 4 <= text.size() &&
                                  ParseInt(text.substr(i + 2, 2), byte, 16)) {
            key += static_cast<char>(byte);
            i += 3;
        } else {
            return std::nullopt;
        }
    }
    return key;
}

template <typename Number>
void AppendEntry(std::string& out, std::string_view type, const std::string& key, Number value) {
    out.append(type).append(" ").append(EscapeKey(key)).append(" ");
    if constexpr (std::is_floating_point_v<Number>)
        out.append(FormatFloat(value)).append("\n");
    else
        out.append(std::to_string(value)).append("\n");
}

template <typename Number>
bool AddEntry(std::map<std::string, Number>& map, std::string_view key, std::string_view value) {
    Number number;
    std::optional<std::string> name = UnescapeKey(key);
    // The order matters: the insertion comes last, so a bad key or value adds nothing and `number`
    // is read only once parsed. For a duplicate key, emplace reports false.
    return name && ParseWhole(value, number) && map.emplace(*name, number).second;
}

// One "TYPE KEY VALUE" line, without its newline; a key already seen makes the line bad.
bool ParseEntry(std::string_view line, PrefsValues& values) {
    std::size_t first = line.find(' ');
    std::size_t second = line.find(' ', first + 1);
    if (first == std::string_view::npos || second == std::string_view::npos) return false;
    std::string_view type = line.substr(0, first);
    std::string_view key = line.substr(first + 1, second - first - 1);
    std::string_view value = line.substr(second + 1);
    if (type == "int") return AddEntry(values.ints, key, value);
    if (type == "float") return AddEntry(values.floats, key, value);
    return false;
}

bool CheckHeader(std::string_view text, std::string& why) {
    if (text.starts_with(kHeader)) return true;
    if (text.empty()) {
        why = "empty file";
        return false;
    }
    if (!text.starts_with(kFormatName)) {
        why = "not a preferences file";
        return false;
    }
    std::string_view version = text.substr(kFormatName.size());
    why = "unsupported version \"" + std::string(version.substr(0, version.find('\n'))) + "\"";
    return false;
}

// The text before the checksum line, when that line is last and matches it.
std::optional<std::string_view> CheckedBody(std::string_view text, std::string& why) {
    // The search starts before the final newline, to find the one that ends the line above: in
    // "a\nb\n" it starts at 2 and finds 1, so the last line begins at 2. With no earlier newline,
    // npos + 1 wraps to 0. Shorter texts are kept out because size() - 2 would wrap.
    std::size_t lineStart = text.size() < 2 ? 0 : text.rfind('\n', text.size() - 2) + 1;
    std::string_view line = text.substr(lineStart);
    uint32_t stored;
    if (!text.ends_with('\n') || !line.starts_with(kChecksumLabel) ||
        line.size() != kChecksumLabel.size() + kChecksumDigits + 1 ||
        !ParseInt(line.substr(kChecksumLabel.size(), kChecksumDigits), stored, 16)) {
        why = "no checksum line at the end (cut short?)";
        return std::nullopt;
    }
    std::string_view body = text.substr(0, lineStart);
    if (Crc32(body) != stored) {
        why = "checksum mismatch";
        return std::nullopt;
    }
    return body;
}

}  // namespace

uint32_t Crc32(std::string_view bytes) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::string EncodePrefs(const PrefsValues& values) {
    std::string out(kHeader);
    // Map order makes equal values encode to equal text, which MergeStoredChange relies on when it
    // compares.
    for (const auto& [key, value] : values.ints) AppendEntry(out, "int", key, value);
    for (const auto& [key, value] : values.floats) AppendEntry(out, "float", key, value);
    char checksum[24];
    std::snprintf(checksum, sizeof checksum, "crc32 %08x\n", static_cast<unsigned>(Crc32(out)));
    return out + checksum;
}

std::optional<PrefsValues> DecodePrefs(std::string_view text, std::string& why) {
    if (!CheckHeader(text, why)) return std::nullopt;
    std::optional<std::string_view> body = CheckedBody(text, why);
    if (!body) return std::nullopt;
    PrefsValues values;
    std::size_t lineNumber = 1;
    for (std::size_t at = kHeader.size(); at < body->size(); ++lineNumber) {
        // CheckedBody cuts the body where a line starts, so it ends with a newline and this search
        // finds one.
        std::size_t end = body->find('\n', at);
        if (!ParseEntry(body->substr(at, end - at), values)) {
            why = "bad entry on line " + std::to_string(lineNumber + 1);
            return std::nullopt;
        }
        at = end + 1;
    }
    return values;
}

}  // namespace hf
