// The cache of rendered texts every renderer keeps: a text drawn white on
// transparent at a whole pixel size (one texture serves every colour) is kept
// while it was drawn within the last kKeepFrames, at most kMaxEntries of them
// (a clock's every second would otherwise linger); larger texts than
// kMaxRenderedPx are scaled up from that size. `Text` is the backend's
// texture record, with a `float scale` (drawn pixels per texture pixel).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <unordered_map>

#include "platform/scene/Components.h"

namespace hf {

template <typename Text>
class TextCache {
public:
    // Renders `text` at `px` pixels to the em into `out`; false when it cannot.
    using Render = std::function<bool(const std::string& text, int px, TextAlign, Text& out)>;
    using Free = std::function<void(Text&)>;

    static constexpr size_t kMaxEntries = 256;
    static constexpr uint64_t kKeepFrames = 30;
    static constexpr int kMaxRenderedPx = 256;

    TextCache(Render render, Free free) : render_(std::move(render)), free_(std::move(free)) {}
    ~TextCache() {
        for (Entry& entry : entries_) free_(entry.text);
    }
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The texture of `text` with an em of `sizePx` pixels, or nullptr when
    // there is nothing to draw or it cannot be rendered.
    const Text* Get(const std::string& text, float sizePx, TextAlign align) {
        int px = std::clamp(static_cast<int>(std::lround(sizePx)), 0, kMaxRenderedPx);
        if (px < 1 || OnlySpaces(text)) return nullptr;
        Key(text, px, align);
        if (auto found = index_.find(key_); found != index_.end()) {
            entries_.splice(entries_.begin(), entries_, found->second);
        } else {
            Text rendered;
            if (!render_(text, px, align, rendered)) return nullptr;
            entries_.push_front({key_, rendered, 0});
            index_[key_] = entries_.begin();
            while (entries_.size() > kMaxEntries) EvictLast();
        }
        Entry& entry = entries_.front();
        entry.text.scale = sizePx / px;
        entry.lastUsed = frame_;
        return &entry.text;
    }
    // Call once a frame.
    void EndFrame() {
        ++frame_;
        while (!entries_.empty() && frame_ - entries_.back().lastUsed > kKeepFrames) EvictLast();
    }
    // Drops every texture without freeing it (a lost graphics context took them).
    void Forget() {
        entries_.clear();
        index_.clear();
    }

private:
    struct Entry {
        std::string key;
        Text text;
        uint64_t lastUsed = 0;
    };

    static bool OnlySpaces(const std::string& text) {
        return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\n'; });
    }
    // Into a reused string, so that a lookup allocates nothing.
    void Key(const std::string& text, int px, TextAlign align) {
        key_.assign(text);
        key_ += '\0';
        key_ += std::to_string(px);
        key_ += static_cast<char>('0' + static_cast<int>(align));
    }
    void EvictLast() {
        index_.erase(entries_.back().key);
        free_(entries_.back().text);
        entries_.pop_back();
    }

    Render render_;
    Free free_;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<std::string, typename std::list<Entry>::iterator> index_;
    std::string key_;
    uint64_t frame_ = 0;
};

}  // namespace hf
