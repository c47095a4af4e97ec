#include "platform/web/SpriteImages.h"

#include <string>

#include "platform/Error.h"
#include "platform/FileSystem.h"
#include "platform/Resources.h"
#include "platform/web/WebPage.h"

namespace hf {

namespace {

// The page serves the asset folder at the same path, relative to itself.
std::string ImageUrl(const Sprite& sprite) {
    return sprite.File().relative_path().generic_string();
}

uint32_t BigEndian32(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return (uint32_t{b[0]} << 24) | (uint32_t{b[1]} << 16) | (uint32_t{b[2]} << 8) | b[3];
}

constexpr int kGreyColour = 0, kRgbColour = 2;

}  // namespace

bool PngDeclaresOpaque(std::string_view head) {
    if (head.size() < 33 || head.substr(12, 4) != "IHDR") return false;
    int colourType = static_cast<unsigned char>(head[25]);
    if (colourType != kGreyColour && colourType != kRgbColour) return false;
    for (size_t at = 8; at + 8 <= head.size();) {
        std::string_view kind = head.substr(at + 4, 4);
        if (kind == "tRNS") return false;
        if (kind == "IDAT" || kind == "IEND") return true;
        at += 12 + size_t{BigEndian32(head.data() + at)};
    }
    return false;  // the chunks go on past what was read: leave it blended
}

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
