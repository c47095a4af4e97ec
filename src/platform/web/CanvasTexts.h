// Textures of texts drawn by the browser's own canvas text (so the phone's
// fonts cover Chinese and no font is shipped), white on transparent so that
// one texture serves every colour. The cache keeps the texts drawn within the
// last kKeepFrames, at most kMaxEntries of them (a clock's every second would
// otherwise linger). Lines break only at "\n".
#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

#include "platform/Components.h"

namespace hf {

class CanvasTexts {
public:
    struct Text {
        int texture = 0;
        int width = 0, height = 0;  // texture pixels
        int ascent = 0;             // from the top to the first line's baseline
        int lineSkip = 0;
        int padding = 0;  // empty texture pixels left and right of the widest line
        int lines = 1;
        float scale = 1;  // drawn pixels per texture pixel (above 1 for very large texts)
    };

    CanvasTexts() = default;
    ~CanvasTexts();
    CanvasTexts(const CanvasTexts&) = delete;
    CanvasTexts& operator=(const CanvasTexts&) = delete;

    // The texture of `text` with an em of `sizePx` pixels, or nullptr when
    // there is nothing to draw.
    const Text* Get(const std::string& text, float sizePx, TextAlign align);
    // Call once a frame.
    void EndFrame();
    // Drops every texture without freeing it: the WebGL context was lost.
    void Forget();

    static constexpr size_t kMaxEntries = 256;
    static constexpr uint64_t kKeepFrames = 30;
    static constexpr int kMaxRenderedPx = 256;  // larger texts are scaled up from this

private:
    struct Entry {
        std::string key;
        Text text;
        uint64_t lastUsed = 0;
    };
    Text Render(const std::string& text, int px, TextAlign align);
    void EvictLast();

    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
    std::string key_;  // reused so that a lookup allocates nothing
    uint64_t frame_ = 0;
};

}  // namespace hf
