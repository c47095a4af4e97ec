#include "Font.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>
#include <string>

namespace art {

namespace {

constexpr const char* kFontPattern = "Noto Sans CJK SC:bold";
constexpr std::string_view kFamilyPrefix = "Noto Sans CJK";
constexpr const char* kMissingFont =
    "font Noto Sans CJK SC Bold not found: install Debian's fonts-noto-cjk";

struct FontFile {
    std::string path;
    int index = 0;
};

FontFile FindFontFile() {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(kFontPattern));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    FcChar8 *file = nullptr, *family = nullptr;
    FontFile found;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
        std::string_view(reinterpret_cast<const char*>(family)).starts_with(kFamilyPrefix)) {
        found.path = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(match, FC_INDEX, 0, &found.index);
    }
    if (match) FcPatternDestroy(match);
    if (found.path.empty()) throw std::runtime_error(kMissingFont);
    return found;
}

void ReleaseFace(void* face) { FT_Done_Face(static_cast<FT_Face>(face)); }

cairo_font_face_t* LoadFace() {
    static FT_Library library = nullptr;
    if (!library && FT_Init_FreeType(&library) != 0) {
        throw std::runtime_error("FreeType cannot start");
    }
    const FontFile file = FindFontFile();
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.path.c_str(), file.index, &face) != 0) {
        throw std::runtime_error("cannot read font " + file.path);
    }
    cairo_font_face_t* cairoFace = cairo_ft_font_face_create_for_ft_face(face, 0);
    static const cairo_user_data_key_t kFaceKey{};
    cairo_font_face_set_user_data(cairoFace, &kFaceKey, face, ReleaseFace);
    return cairoFace;
}

// Unhinted outlines keep the shapes independent of the output size.
void SelectFont(cairo_t* cr, double size) {
    cairo_set_font_face(cr, ArtFontFace());
    cairo_set_font_size(cr, size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

cairo_text_extents_t InkExtents(cairo_t* cr, const std::string& text, double size) {
    SelectFont(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    return extents;
}

}  // namespace

cairo_font_face_t* ArtFontFace() {
    static cairo_font_face_t* face = LoadFace();
    return face;
}

void CentredTextPath(cairo_t* cr, std::string_view utf8, Point centre, double size) {
    const std::string text(utf8);
    const cairo_text_extents_t ink = InkExtents(cr, text, size);
    cairo_move_to(cr, centre.x - ink.x_bearing - ink.width / 2,
                  centre.y - ink.y_bearing - ink.height / 2);
    cairo_text_path(cr, text.c_str());
}

double TextInkWidth(cairo_t* cr, std::string_view utf8, double size) {
    return InkExtents(cr, std::string(utf8), size).width;
}

}  // namespace art
