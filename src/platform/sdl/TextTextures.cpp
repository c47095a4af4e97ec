#include "platform/sdl/TextTextures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/Error.h"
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

bool OnlySpaces(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\n'; });
}

}  // namespace

TextTextures::TextTextures(SDL_Renderer* renderer) : renderer_(renderer) { TTF_Init(); }

TextTextures::~TextTextures() {
    for (Entry& entry : entries_) SDL_DestroyTexture(entry.text.texture);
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
    int px = std::clamp(static_cast<int>(std::lround(sizePx)), 0, kMaxRenderedPx);
    if (px < 1 || OnlySpaces(text) || !OpenFont()) return nullptr;
    key_.assign(text);
    key_ += '\0';
    key_ += std::to_string(px);
    key_ += static_cast<char>('0' + static_cast<int>(align));
    if (auto found = index_.find(key_); found != index_.end()) {
        entries_.splice(entries_.begin(), entries_, found->second);
        entries_.front().text.scale = sizePx / px;
        entries_.front().lastUsed = frame_;
        return &entries_.front().text;
    }
    Text rendered;
    if (!Render(text, px, align, rendered)) return nullptr;
    rendered.scale = sizePx / px;
    entries_.push_front({key_, rendered, frame_});
    index_[key_] = entries_.begin();
    while (entries_.size() > kMaxEntries) EvictLast();
    return &entries_.front().text;
}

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

void TextTextures::EndFrame() {
    ++frame_;
    while (!entries_.empty() && frame_ - entries_.back().lastUsed > kKeepFrames) EvictLast();
}

void TextTextures::EvictLast() {
    index_.erase(entries_.back().key);
    SDL_DestroyTexture(entries_.back().text.texture);
    entries_.pop_back();
}

}  // namespace hf
