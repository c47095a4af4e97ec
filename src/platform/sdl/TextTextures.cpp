#include "platform/sdl/TextTextures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Error.h"
#include "platform/sdl/FontLookup.h"

namespace hf {

namespace {

int WrappedAlign(TextAlign align) {
    switch (align) {
        case TextAlign::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case TextAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case TextAlign::Center:
            break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

TextTextures::TextTextures(SDL_Renderer* renderer)
    : renderer_(renderer),
      cache_([this](const std::string& text, int px, TextAlign align,
                    Text& out) { return OpenFont() && Render(text, px, align, out); },
             [](Text& text) { SDL_DestroyTexture(text.texture); }) {
    TTF_Init();
}

TextTextures::~TextTextures() {
    if (font_) TTF_CloseFont(font_);
    TTF_Quit();
}

bool TextTextures::OpenFont() {
    if (fontTried_) return font_ != nullptr;
    fontTried_ = true;
    const FontFile& file = GameFont();
    if (file.path.empty()) return false;
    font_ = TTF_OpenFontIndex(file.path.c_str(), 32, file.faceIndex);
    if (!font_) HF_WARN("sdl", "cannot open font " + file.path.string() + ": " + TTF_GetError());
    return font_ != nullptr;
}

const TextTextures::Text* TextTextures::Get(const std::string& text, float sizePx,
                                            TextAlign align) {
    return cache_.Get(text, sizePx, align);
}

void TextTextures::EndFrame() { cache_.EndFrame(); }

bool TextTextures::Render(const std::string& text, int px, TextAlign align, Text& out) {
    TTF_SetFontSize(font_, px);
    TTF_SetFontWrappedAlign(font_, WrappedAlign(align));
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font_, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (!surface) return false;
    out.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    out.width = surface->w;
    out.height = surface->h;
    SDL_FreeSurface(surface);
    if (!out.texture) return false;
    SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(out.texture, SDL_ScaleModeLinear);
    out.ascent = TTF_FontAscent(font_);
    out.lineSkip = TTF_FontLineSkip(font_);
    out.lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    return true;
}

}  // namespace hf
