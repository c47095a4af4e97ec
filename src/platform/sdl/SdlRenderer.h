// Rasterises the engine's draw list with an SDL renderer: the window's, or a
// software renderer on a surface for screenshots. Draw-list coordinates are
// screen pixels with the origin at the bottom left; SDL's is the top left.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/DrawList.h"
#include "platform/sdl/SpriteTextures.h"
#include "platform/sdl/TextTextures.h"

namespace hf {

class QuadMap;

class SdlRenderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer);

    // Draws the whole list over the output; the caller presents it.
    void Draw(const DrawList& list);

private:
    void Clear(const DrawItem& item);
    void DrawQuad(const DrawItem& item);
    void DrawSprite(const DrawItem& item);
    void AddCell(const QuadMap& map, float s, float t, float size, SDL_Color colour);
    int CellsAcross(const DrawItem& item, SDL_Texture* texture) const;
    void DrawText(const DrawItem& item);
    void DrawLine(const DrawItem& item);
    void DrawRect(const DrawItem& item);
    SDL_Texture* SpriteTexture(const DrawItem& item);
    SDL_FPoint ToSdl(Vec2 p) const { return {p.x, height_ - p.y}; }

    SDL_Renderer* renderer_;
    SpriteTextures sprites_;
    TextTextures texts_;
    std::vector<SDL_Vertex> vertices_;  // scratch, reused every frame
    std::vector<int> indices_;
    std::vector<Vec2> edges_;  // a line's outline
    float height_ = 0;
    float nominalScale_ = 1;  // drawn pixels per art pixel at this screen's reference density
    bool softwareTriangles_ = false;  // SDL's software renderer: big triangles are split
};

// SDL's 8-bit colour of an engine colour (components clamped to 0..1).
SDL_Color ToSdlColor(Color c);

}  // namespace hf
