// Textures of texts drawn by the browser's own canvas text (so the phone's
// fonts cover Chinese and no font is shipped), white on transparent so that
// one texture serves every colour, kept as every renderer keeps them
// (TextCache.h). Lines break only at "\n".
#pragma once

#include <string>

#include "platform/render/TextCache.h"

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

    CanvasTexts();

    // The texture of `text` with an em of `sizePx` pixels, or nullptr when
    // there is nothing to draw.
    const Text* Get(const std::string& text, float sizePx, TextAlign align) {
        return cache_.Get(text, sizePx, align);
    }
    // Call once a frame.
    void EndFrame() { cache_.EndFrame(); }
    // Drops every texture without freeing it: the WebGL context was lost.
    void Forget() { cache_.Forget(); }

private:
    static bool Render(const std::string& text, int px, TextAlign align, Text& out);

    TextCache<Text> cache_;
};

}  // namespace hf
