// The textures of sprites on the page. A sprite's image is fetched by URL (its
// file's path under the page: "assets/Menu/btn_easy.png") and decoded by the
// browser the first time it is drawn, so that only the scenes a player opens
// are downloaded; a texture unused for kKeepFrames is freed, as a scene's
// art is megabytes. An image that cannot be had is logged once and drawn as
// nothing. An image whose file says it has no alpha (a PNG of grey, RGB or
// palette colour with no transparency chunk: the backgrounds) is drawn
// without blending, which a phone fills faster.
#pragma once

#include <cstdint>
#include <unordered_map>

namespace hf {

class FileSystem;
class Sprite;

class SpriteImages {
public:
    struct Image {
        int texture = 0;  // 0 while it loads or when it failed
        bool opaque = false;
    };

    explicit SpriteImages(FileSystem& files) : files_(files) {}
    ~SpriteImages();
    SpriteImages(const SpriteImages&) = delete;
    SpriteImages& operator=(const SpriteImages&) = delete;

    // The image to draw `sprite` with; `loading` is set while it is on its way.
    Image Get(const Sprite& sprite, bool& loading);
    // Call once a frame.
    void EndFrame();
    // Drops every texture without freeing it: the WebGL context was lost.
    void Forget() { entries_.clear(); }

    static constexpr uint64_t kKeepFrames = 120;
    // The program carries a few chunks of each image (stage_assets.py): a few bytes.
    static constexpr size_t kHeadBytes = 64 << 10;

private:
    enum class State { kLoading, kReady, kFailed };
    struct Entry {
        Image image;
        State state = State::kLoading;
        uint64_t lastUsed = 0;
    };
    void Start(const Sprite& sprite, Entry& entry);
    void Poll(const Sprite& sprite, Entry& entry);

    FileSystem& files_;
    std::unordered_map<const Sprite*, Entry> entries_;
    uint64_t frame_ = 0;
};

}  // namespace hf
