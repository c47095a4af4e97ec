#include "platform/web/SpriteImages.h"

#include <string>

#include "platform/core/Error.h"
#include "platform/scene/Resources.h"
#include "platform/store/FileSystem.h"
#include "platform/web/PngOpacity.h"
#include "platform/web/WebPage.h"

namespace hf {

namespace {

// The page serves the asset folder at the same path, relative to itself.
std::string ImageUrl(const Sprite& sprite) {
    return sprite.File().relative_path().generic_string();
}

}  // namespace

SpriteImages::~SpriteImages() {
    for (const auto& [sprite, entry] : entries_) hfTextureFree(entry.image.texture);
}

SpriteImages::Image SpriteImages::Get(const Sprite& sprite, bool& loading) {
    auto [found, added] = entries_.try_emplace(&sprite);
    Entry& entry = found->second;
    entry.lastUsed = frame_;
    if (added) Start(sprite, entry);
    if (entry.state == State::kLoading) Poll(sprite, entry);
    if (entry.state == State::kLoading) loading = true;
    return entry.state == State::kReady ? entry.image : Image{};
}

void SpriteImages::Start(const Sprite& sprite, Entry& entry) {
    std::string head;
    entry.image.opaque =
        files_.ReadFile(sprite.File(), head, kHeadBytes) == 0 && PngDeclaresOpaque(head);
    entry.image.texture = hfImageRequest(ImageUrl(sprite).c_str());
}

void SpriteImages::Poll(const Sprite& sprite, Entry& entry) {
    int state = hfImageState(entry.image.texture);
    if (state > 0) entry.state = State::kReady;
    if (state >= 0) return;
    entry.state = State::kFailed;
    HF_WARN("web", "cannot load image " + ImageUrl(sprite) + "; it is not drawn");
}

void SpriteImages::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        bool unused = frame_ - it->second.lastUsed > kKeepFrames;
        if (unused) hfTextureFree(it->second.image.texture);
        it = unused ? entries_.erase(it) : std::next(it);
    }
}

}  // namespace hf
