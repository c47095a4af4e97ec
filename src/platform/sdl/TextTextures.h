// Textures of rendered texts for one SDL renderer, in the game's font
// (FontLookup.h). Each is drawn white on transparent, so one texture serves
// every colour (tinted when drawn); the cache keeps the texts drawn within
// the last kKeepFrames, at most kMaxEntries of them (a clock's every second
// would otherwise linger). Lines break only at "\n".
#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

#include "platform/Components.h"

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

    static constexpr size_t kMaxEntries = 256;
    static constexpr uint64_t kKeepFrames = 30;
    static constexpr int kMaxRenderedPx = 256;  // larger texts are scaled up from this

private:
    struct Entry {
        std::string key;
        Text text;
        uint64_t lastUsed = 0;
    };
    bool OpenFont();
    bool Render(const std::string& text, int px, TextAlign align, Text& out);
    void EvictLast();

    SDL_Renderer* renderer_;
    TTF_Font* font_ = nullptr;
    bool fontTried_ = false;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
    std::string key_;  // reused so that a lookup allocates nothing
    uint64_t frame_ = 0;
};

}  // namespace hf
