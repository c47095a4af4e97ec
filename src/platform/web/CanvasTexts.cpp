#include "platform/web/CanvasTexts.h"

#include <algorithm>
#include <cmath>

#include "platform/web/WebPage.h"

namespace hf {

namespace {

bool OnlySpaces(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\n'; });
}

}  // namespace

CanvasTexts::~CanvasTexts() {
    for (const Entry& entry : entries_) hfTextureFree(entry.text.texture);
}

const CanvasTexts::Text* CanvasTexts::Get(const std::string& text, float sizePx, TextAlign align) {
    int px = std::clamp(static_cast<int>(std::lround(sizePx)), 0, kMaxRenderedPx);
    if (px < 1 || OnlySpaces(text)) return nullptr;
    key_.assign(text);
    key_ += '\0';
    key_ += std::to_string(px);
    key_ += static_cast<char>('0' + static_cast<int>(align));
    if (auto found = index_.find(key_); found != index_.end()) {
        entries_.splice(entries_.begin(), entries_, found->second);
    } else {
        entries_.push_front({key_, Render(text, px, align), 0});
        index_[key_] = entries_.begin();
        while (entries_.size() > kMaxEntries) EvictLast();
    }
    Entry& entry = entries_.front();
    entry.text.scale = sizePx / px;
    entry.lastUsed = frame_;
    return &entry.text;
}

CanvasTexts::Text CanvasTexts::Render(const std::string& text, int px, TextAlign align) {
    int metrics[5] = {};
    Text out;
    out.texture = hfTextTexture(text.c_str(), px, static_cast<int>(align), metrics);
    out.width = metrics[0];
    out.height = metrics[1];
    out.ascent = metrics[2];
    out.lineSkip = metrics[3];
    out.padding = metrics[4];
    out.lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    return out;
}

void CanvasTexts::EndFrame() {
    ++frame_;
    while (!entries_.empty() && frame_ - entries_.back().lastUsed > kKeepFrames) EvictLast();
}

void CanvasTexts::EvictLast() {
    index_.erase(entries_.back().key);
    hfTextureFree(entries_.back().text.texture);
    entries_.pop_back();
}

void CanvasTexts::Forget() {
    entries_.clear();
    index_.clear();
}

}  // namespace hf
