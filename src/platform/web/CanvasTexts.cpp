#include "platform/web/CanvasTexts.h"

#include <algorithm>

#include "platform/web/WebPage.h"

namespace hf {

CanvasTexts::CanvasTexts()
    : cache_(&CanvasTexts::Render, [](Text& text) { hfTextureFree(text.texture); }) {}

bool CanvasTexts::Render(const std::string& text, int px, TextAlign align, Text& out) {
    int metrics[5] = {};
    out.texture = hfTextTexture(text.c_str(), px, static_cast<int>(align), metrics);
    out.width = metrics[0];
    out.height = metrics[1];
    out.ascent = metrics[2];
    out.lineSkip = metrics[3];
    out.padding = metrics[4];
    out.lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    return true;
}

}  // namespace hf
