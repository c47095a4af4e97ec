#include "platform/sdl/FontLookup.h"

#include <fontconfig/fontconfig.h>

#include "platform/core/Log.h"

namespace hf {

namespace {

// Preferred faces, best first; each must really hold Chinese ideographs.
constexpr const char* kChineseFamilies[] = {"Noto Sans CJK SC", "WenQuanYi Micro Hei",
                                            "Noto Sans CJK TC", "Droid Sans Fallback"};
constexpr FcChar32 kChineseProbe = 0x516D;  // a common ideograph

// The best match fontconfig offers for `pattern`, or an empty FontFile.
FontFile Match(FcPattern* pattern, bool& coversChinese) {
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    FontFile font;
    FcChar8 *file = nullptr, *family = nullptr;
    FcCharSet* chars = nullptr;
    coversChinese = false;
    if (!found) return font;
    if (FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch) {
        font.path = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(found, FC_INDEX, 0, &font.faceIndex);
        if (FcPatternGetString(found, FC_FAMILY, 0, &family) == FcResultMatch)
            font.family = reinterpret_cast<const char*>(family);
        coversChinese = FcPatternGetCharSet(found, FC_CHARSET, 0, &chars) == FcResultMatch &&
                        FcCharSetHasChar(chars, kChineseProbe);
    }
    FcPatternDestroy(found);
    return font;
}

// A bold face matching `key` (FC_FAMILY or FC_LANG) = `value`.
FontFile MatchBold(const char* key, const char* value, bool& coversChinese) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, key, reinterpret_cast<const FcChar8*>(value));
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_BOLD);
    return Match(pattern, coversChinese);
}

FontFile MatchGameFont() {
    if (!FcInit()) {
        LogLine("font: fontconfig cannot start; texts are not drawn");
        return {};
    }
    bool chinese = false;
    for (const char* family : kChineseFamilies)
        if (FontFile font = MatchBold(FC_FAMILY, family, chinese); chinese) return font;
    if (FontFile font = MatchBold(FC_LANG, "zh-cn", chinese); chinese) return font;
    FontFile latin = MatchBold(FC_FAMILY, "sans-serif", chinese);
    LogLine("font: no font covering Chinese found (install fonts-noto-cjk); using " +
            (latin.path.empty() ? std::string("none") : latin.family));
    return latin;
}

// Nothing else in the game asks fontconfig, so its configuration and caches
// are let go once the font is known.
FontFile FindGameFont() {
    FontFile font = MatchGameFont();
    FcFini();
    return font;
}

}  // namespace
const FontFile& GameFont() {
    static const FontFile font = FindGameFont();
    return font;
}

}  // namespace hf
