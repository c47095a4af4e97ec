// A software SDL renderer on an RGBA surface, for checking what the
// desktop renderer draws pixel by pixel (no display needed).
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Resources.h"
#include "platform/sdl/SdlRenderer.h"
#include "support/ScratchFolder.h"

namespace hf::test {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

inline Rgba PixelOf(const SDL_Surface& s, int x, int y) {
    const uint8_t* p = static_cast<const uint8_t*>(s.pixels) + y * s.pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

class SoftwareCanvas {
public:
    SoftwareCanvas(int w, int h)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer_(SDL_CreateSoftwareRenderer(surface_)),
          drawer_(std::make_unique<SdlRenderer>(renderer_)) {
        list.width = w;
        list.height = h;
    }
    ~SoftwareCanvas() {
        drawer_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }

    void Draw() {
        drawer_->Draw(list);
        SDL_RenderPresent(renderer_);
    }
    // The pixel at (x, y) counted from the bottom left, as the draw list counts.
    Rgba At(int x, int y) const { return PixelOf(*surface_, x, surface_->h - 1 - y); }
    const SDL_Surface& Surface() const { return *surface_; }

    DrawList list;

private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::unique_ptr<SdlRenderer> drawer_;
};

// Writes a w x h PNG whose pixel (x, y), from the top left, is colour(x, y).
template <class F>
std::unique_ptr<Sprite> MakeSprite(const std::filesystem::path& file, int w, int h, F colour) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Rgba c = colour(x, y);
            uint8_t* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    }
    std::filesystem::create_directories(file.parent_path());
    IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
    return std::make_unique<Sprite>(file.stem().string(), file, w, h);
}

// A new folder for a test's files; every one is removed when the test program ends.
inline std::filesystem::path TestFolder(const std::string& name) {
    static std::vector<std::unique_ptr<ScratchFolder>> folders;
    folders.push_back(std::make_unique<ScratchFolder>("hexfill-sdl-" + name));
    return folders.back()->Path();
}

}  // namespace hf::test
