// The engine's one way between numbers and text, exact and the same on every
// platform (no locale, no float std::from_chars/to_chars, which not every C++
// library has), so a file written on one platform reads the same on another.
//
// Parsing takes the whole text or nothing: no spaces, no leading '+', no hex
// floats. Floats accept decimal and exponent forms and "inf", "-inf", "nan";
// the value is the correctly rounded nearest one. A text that is not a number
// leaves the value as it was.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace hf {

bool ParseInt(std::string_view text, int& value, int base = 10);
bool ParseInt(std::string_view text, unsigned& value, int base = 10);
bool ParseInt(std::string_view text, int64_t& value, int base = 10);
bool ParseInt(std::string_view text, uint64_t& value, int base = 10);
bool ParseFloat(std::string_view text, float& value);
bool ParseFloat(std::string_view text, double& value);

// The shortest decimal that reads back as exactly `value`, in plain or
// exponent form, whichever is shorter (plain on a tie): "42.3", "1e+20",
// "0.0001", "inf", "-inf", "nan".
std::string FormatFloat(float value);
std::string FormatFloat(double value);

}  // namespace hf
