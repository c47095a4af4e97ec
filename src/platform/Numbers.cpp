#include "platform/Numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace hf {

namespace {

template <typename Int>
bool ParseWholeInt(std::string_view text, Int& value, int base) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value, base);
    return !text.empty() && ec == std::errc() && ptr == end;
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

// strtod in the "C" locale, which the engine never changes, rounds correctly.
template <typename Float>
bool ParseDecimal(std::string_view text, Float& value) {
    if (ParseSpecial(text, value)) return true;
    if (!IsDecimal(text) || text.size() > 400) return false;
    char buffer[401];
    text.copy(buffer, text.size());
    buffer[text.size()] = '\0';
    if constexpr (sizeof(Float) == sizeof(float))
        value = std::strtof(buffer, nullptr);
    else
        value = std::strtod(buffer, nullptr);
    return !std::isinf(value);  // out of range: only "inf" itself is infinite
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
