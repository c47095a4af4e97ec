#include "platform/text/Numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace hf {

namespace {

// from_chars writes a number read from the text's start even when more text follows.
template <typename Int>
bool ParseWholeInt(std::string_view text, Int& value, int base) {
    const char* end = text.data() + text.size();
    Int read{};
    auto [ptr, ec] = std::from_chars(text.data(), end, read, base);
    if (text.empty() || ec != std::errc() || ptr != end) return false;
    value = read;
    return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Skips a run of digits; true when there was at least one.
bool SkipDigits(std::string_view text, std::size_t& i) {
    std::size_t start = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    return i > start;
}

// [-](digits[.digits*] | .digits)[(e|E)[+|-]digits]: what strtod would take
// beyond this (spaces, '+', hex, "infinity") is refused.
bool IsDecimal(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    bool whole = SkipDigits(text, i);
    bool fraction = false;
    if (i < text.size() && text[i] == '.') fraction = SkipDigits(text, ++i);
    if (!whole && !fraction) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        if (++i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (!SkipDigits(text, i)) return false;
    }
    return i == text.size();
}

template <typename Float>
bool ParseSpecial(std::string_view text, Float& value) {
    constexpr Float kInf = std::numeric_limits<Float>::infinity();
    if (text == "inf" || text == "-inf")
        value = text[0] == '-' ? -kInf : kInf;
    else if (text == "nan" || text == "-nan")
        value = std::numeric_limits<Float>::quiet_NaN();
    else
        return false;
    return true;
}

// A decimal's digits as a whole number and a power of ten; false when the
// digits (leading zeros aside) are more than `maxDigits` or the power is huge.
bool SplitDecimal(std::string_view text, int maxDigits, uint64_t& digits, int& power) {
    std::size_t i = text[0] == '-' ? 1 : 0;
    int count = 0;
    digits = 0;
    power = 0;
    bool fraction = false;
    for (; i < text.size() && (IsDigit(text[i]) || text[i] == '.'); ++i) {
        if (text[i] == '.') {
            fraction = true;
            continue;
        }
        if (fraction) --power;
        if (digits == 0 && text[i] == '0') continue;
        if (++count > maxDigits) return false;
        digits = digits * 10 + static_cast<uint64_t>(text[i] - '0');
    }
    if (i == text.size()) return true;
    std::string_view exponentText = text.substr(i + 1);  // after the 'e'
    if (exponentText[0] == '+') exponentText.remove_prefix(1);
    int exponent = 0;
    if (!ParseWholeInt(exponentText, exponent, 10) || std::abs(exponent) >= 1000) return false;
    power += exponent;
    return true;
}

// A short decimal by one correctly rounded operation on exact operands: its
// digits (fewer than the float's mantissa holds) and a power of ten that the
// float holds exactly. Most numbers in the game's files are of this kind, and
// strtod's long-double machinery is slow to start in the browser.
template <typename Float>
bool ParseShortDecimal(std::string_view text, Float& value) {
    constexpr bool kSingle = sizeof(Float) == sizeof(float);
    constexpr int kExactDigits = kSingle ? 7 : 15;
    constexpr int kExactPower = kSingle ? 10 : 22;
    constexpr Float kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    uint64_t digits = 0;
    int power = 0;
    if (!SplitDecimal(text, kExactDigits, digits, power)) return false;
    if (digits != 0 && std::abs(power) > kExactPower) return false;
    Float magnitude = static_cast<Float>(digits);
    if (digits != 0)
        magnitude = power < 0 ? magnitude / kPowers[-power] : magnitude * kPowers[power];
    value = text[0] == '-' ? -magnitude : magnitude;
    return true;
}

// strtod in the "C" locale, which the engine never changes, rounds correctly (to a
// float, strtof: a double rounded again to a float can be one off). One function for
// both widths, so that it stays out of line: the browser compiles a function whole at
// its first call, and strtod's long-double machinery would be most of every reader.
bool ParseLongDecimal(std::string_view text, bool toFloat, double& value) {
    char buffer[401];
    text.copy(buffer, text.size());
    buffer[text.size()] = '\0';
    value = toFloat ? std::strtof(buffer, nullptr) : std::strtod(buffer, nullptr);
    return !std::isinf(value);  // out of range: only "inf" itself is infinite
}

template <typename Float>
bool ParseDecimal(std::string_view text, Float& value) {
    if (ParseSpecial(text, value)) return true;
    if (!IsDecimal(text) || text.size() > 400) return false;
    if (ParseShortDecimal(text, value)) return true;
    double wide = 0;
    if (!ParseLongDecimal(text, sizeof(Float) == sizeof(float), wide)) return false;
    value = static_cast<Float>(wide);  // exact: strtof's float as a double and back
    return true;
}

template <typename Float>
bool ReadsBackAs(const char* text, Float value) {
    Float back;
    return ParseDecimal(text, back) && back == value;
}

// The fewest significant digits that read back exactly, as printf's %.*e.
template <typename Float>
int ShortestExponentForm(Float value, char (&out)[40]) {
    constexpr int kMaxDigits = std::numeric_limits<Float>::max_digits10;
    for (int digits = 1;; ++digits) {
        std::snprintf(out, sizeof out, "%.*e", digits - 1, static_cast<double>(value));
        if (digits == kMaxDigits || ReadsBackAs(out, value)) return digits;
    }
}

// Rewrites "d.ddde±X" (of `digits` significant digits) in plain notation; a
// whole number is written exactly, as to_chars does ("43181170688", not "43181170000").
template <typename Float>
std::string PlainForm(Float value, const char* exponentForm, int digits) {
    std::string mantissa;
    const char* p = exponentForm;
    bool negative = *p == '-';
    if (negative) ++p;
    for (; *p != 'e'; ++p)
        if (*p != '.') mantissa += *p;
    int exponent = std::atoi(p + 1);
    std::string out = negative ? "-" : "";
    if (exponent < 0) return out + "0." + std::string(-exponent - 1, '0') + mantissa;
    if (exponent + 1 >= digits) {
        char whole[400];
        std::snprintf(whole, sizeof whole, "%.0f", static_cast<double>(value));
        return whole;
    }
    return out + mantissa.substr(0, exponent + 1) + "." + mantissa.substr(exponent + 1);
}

template <typename Float>
std::string FormatShortest(Float value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    char exponentForm[40];
    int digits = ShortestExponentForm(value, exponentForm);
    std::string plain = PlainForm(value, exponentForm, digits);
    // printf's exponent form is to_chars's: at least two exponent digits ("1e+20", "1e-05").
    return plain.size() <= std::strlen(exponentForm) ? plain : exponentForm;
}

}  // namespace

bool ParseInt(std::string_view text, int& value, int base) {
    return ParseWholeInt(text, value, base);
}
bool ParseInt(std::string_view text, unsigned& value, int base) {
    return ParseWholeInt(text, value, base);
}
bool ParseInt(std::string_view text, int64_t& value, int base) {
    return ParseWholeInt(text, value, base);
}
bool ParseInt(std::string_view text, uint64_t& value, int base) {
    return ParseWholeInt(text, value, base);
}
bool ParseFloat(std::string_view text, float& value) { return ParseDecimal(text, value); }
bool ParseFloat(std::string_view text, double& value) { return ParseDecimal(text, value); }

std::string FormatFloat(float value) { return FormatShortest(value); }
std::string FormatFloat(double value) { return FormatShortest(value); }

}  // namespace hf
