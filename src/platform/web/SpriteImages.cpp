#include "platform/web/SpriteImages.h"

#include <string>

#include "platform/Error.h"
#include "platform/Resources.h"
#include "platform/web/WebPage.h"

namespace hf {

namespace {

// The page serves the asset folder at the same path, relative to itself.
std::string ImageUrl(const Sprite& sprite) {
    return sprite.File().relative_path().generic_string();
}

}  // namespace

SpriteImages::~SpriteImages() {
    for (const auto& [sprite, entry] : entries_) hfTextureFree(entry.texture);
}

int SpriteImages::Texture(const Sprite& sprite, bool& loading) {
    auto [found, added] = entries_.try_emplace(&sprite);
    Entry& entry = found->second;
    entry.lastUsed = frame_;
    if (added) entry.texture = hfImageRequest(ImageUrl(sprite).c_str());
    if (entry.state == State::kLoading) Poll(sprite, entry);
    if (entry.state == State::kLoading) loading = true;
    return entry.state == State::kReady ? entry.texture : 0;
}

void SpriteImages::Poll(const Sprite& sprite, Entry& entry) {
    int state = hfImageState(entry.texture);
    if (state > 0) entry.state = State::kReady;
    if (state >= 0) return;
    entry.state = State::kFailed;
    HF_WARN("web", "cannot load image " + ImageUrl(sprite) + "; it is not drawn");
}

void SpriteImages::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        bool unused = frame_ - it->second.lastUsed > kKeepFrames;
        if (unused) hfTextureFree(it->second.texture);
        it = unused ? entries_.erase(it) : std::next(it);
    }
}

}  // namespace hf
