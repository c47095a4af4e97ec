// The textures of sprites on the page. A sprite's image is fetched by URL (its
// file's path under the page: "assets/Menu/btn_easy.png") and decoded by the
// browser the first time it is drawn, so that only the scenes a player opens
// are downloaded; a texture unused for kKeepFrames is freed, as a scene's
// art is megabytes. An image that cannot be had is logged once and drawn as
// nothing.
#pragma once

#include <cstdint>
#include <unordered_map>

namespace hf {

class Sprite;

class SpriteImages {
public:
    SpriteImages() = default;
    ~SpriteImages();
    SpriteImages(const SpriteImages&) = delete;
    SpriteImages& operator=(const SpriteImages&) = delete;

    // The texture to draw `sprite` with, or 0 while it loads (then `loading`
    // is set) or when it failed.
    int Texture(const Sprite& sprite, bool& loading);
    // Call once a frame.
    void EndFrame();
    // Drops every texture without freeing it: the WebGL context was lost.
    void Forget() { entries_.clear(); }

    static constexpr uint64_t kKeepFrames = 120;

private:
    enum class State { kLoading, kReady, kFailed };
    struct Entry {
        int texture = 0;
        State state = State::kLoading;
        uint64_t lastUsed = 0;
    };
    void Poll(const Sprite& sprite, Entry& entry);

    std::unordered_map<const Sprite*, Entry> entries_;
    uint64_t frame_ = 0;
};

}  // namespace hf
