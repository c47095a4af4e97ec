// The player's language as the engine names it: the enumeration names a game
// engine reports for the system language ("English", "ChineseSimplified", ...).
#pragma once

#include <string>

namespace hf {

// Maps a locale or language tag ("zh_CN.UTF-8", "en_US", "zh-Hant-TW", "ja")
// to a language name; "Unknown" for a language the list does not hold.
std::string LanguageFromLocale(const std::string& locale);

}  // namespace hf
