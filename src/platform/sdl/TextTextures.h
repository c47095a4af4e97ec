// Textures of rendered texts for one SDL renderer, in the game's font
// (FontLookup.h), kept as every renderer keeps them (TextCache.h). Lines
// break only at "\n".
#pragma once

#include <string>

#include "platform/render/TextCache.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace hf {

class TextTextures {
public:
    struct Text {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;  // texture pixels
        int ascent = 0;             // from the top to the first line's baseline
        int lineSkip = 0;
        int lines = 1;
        float scale = 1;  // drawn pixels per texture pixel (above 1 for very large texts)
    };

    explicit TextTextures(SDL_Renderer* renderer);
    ~TextTextures();
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    // The texture of `text` with an em of `sizePx` pixels, or nullptr when
    // there is nothing to draw or no font (logged once).
    const Text* Get(const std::string& text, float sizePx, TextAlign align);
    // Call once a frame.
    void EndFrame();

    static constexpr int kMaxRenderedPx = TextCache<Text>::kMaxRenderedPx;

private:
    bool OpenFont();
    bool Render(const std::string& text, int px, TextAlign align, Text& out);

    SDL_Renderer* renderer_;
    TTF_Font* font_ = nullptr;
    bool fontTried_ = false;
    TextCache<Text> cache_;
};

}  // namespace hf
