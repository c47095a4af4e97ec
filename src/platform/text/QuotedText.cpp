/*
 * Builds the quoted text byte by byte, so a multi-byte character becomes several escapes.
 */
#include "platform/text/QuotedText.h"

#include <cstdio>

namespace hf {
namespace {

bool IsPrintable(unsigned char c) { return c >= ' ' && c < 0x7f; }

void AppendEscaped(std::string& out, unsigned char c) {
    if (c == '\\' || c == '"') {
        out += '\\';
        out += static_cast<char>(c);
    } else if (IsPrintable(c)) {
        out += static_cast<char>(c);
    } else {
        char hex[5];
        // Four characters and the terminator fill the buffer exactly; an unsigned c keeps %02x to
        // two digits.
        std::snprintf(hex, sizeof hex, "\\x%02x", c);
        out += hex;
    }
}

}  // namespace

std::string Quoted(std::string_view value) {
    std::string out;
    out.reserve(value.size() + 2);
    out += '"';
    for (unsigned char c : value) AppendEscaped(out, c);
    out += '"';
    return out;
}

}  // namespace hf
