/*
 * Turns a locale string into a language name by lowercasing it, cutting it at the first separator
 * and looking up the part before the cut in a fixed table. Chinese skips the table, because its
 * name depends on what follows the language code.
 */
#include "platform/text/Language.h"

#include <cctype>

namespace hf {

namespace {

// Searched by code, so two codes may share a name: "nb" and "no" both give "Norwegian".
struct LanguageCode {
    const char* code;  // ISO 639-1
    const char* name;
};

// The enumeration names a game engine reports for the system language.
constexpr LanguageCode kLanguages[] = {
    {"af", "Afrikaans"},     {"ar", "Arabic"},    {"eu", "Basque"},    {"be", "Belarusian"},
    {"bg", "Bulgarian"},     {"ca", "Catalan"},   {"cs", "Czech"},     {"da", "Danish"},
    {"nl", "Dutch"},         {"en", "English"},   {"et", "Estonian"},  {"fo", "Faroese"},
    {"fi", "Finnish"},       {"fr", "French"},    {"de", "German"},    {"el", "Greek"},
    {"he", "Hebrew"},        {"hu", "Hungarian"}, {"is", "Icelandic"}, {"id", "Indonesian"},
    {"it", "Italian"},       {"ja", "Japanese"},  {"ko", "Korean"},    {"lv", "Latvian"},
    {"lt", "Lithuanian"},    {"nb", "Norwegian"}, {"no", "Norwegian"}, {"pl", "Polish"},
    {"pt", "Portuguese"},    {"ro", "Romanian"},  {"ru", "Russian"},   {"sr", "SerboCroatian"},
    {"hr", "SerboCroatian"}, {"sk", "Slovak"},    {"sl", "Slovenian"}, {"es", "Spanish"},
    {"sv", "Swedish"},       {"th", "Thai"},      {"tr", "Turkish"},   {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},    {"hi", "Hindi"},
};

std::string Lower(std::string s) {
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Chinese is told apart by region or script: Taiwan, Hong Kong, Macau and Hant are Traditional.
std::string ChineseVariant(const std::string& rest) {
    for (const char* traditional : {"tw", "hk", "mo", "hant"})
        if (rest.find(traditional) != std::string::npos) return "ChineseTraditional";
    return "ChineseSimplified";
}

}  // namespace

std::string LanguageFromLocale(const std::string& locale) {
    std::string l = Lower(locale);
    // "zh_TW.UTF-8" splits into "zh" and "_tw.utf-8". Without a separator, end is npos and substr
    // takes the whole text as the code.
    size_t end = l.find_first_of("_-.@");
    std::string code = l.substr(0, end);
    std::string rest = end == std::string::npos ? "" : l.substr(end);
    if (code == "zh") return ChineseVariant(rest);
    for (const LanguageCode& entry : kLanguages)
        if (code == entry.code) return entry.name;
    // The "C" and "POSIX" locales name no language, so they count as English, as does an empty
    // code; "C.UTF-8" also gets here as "c".
    return (code.empty() || code == "c" || code == "posix") ? "English" : "Unknown";
}

}  // namespace hf
