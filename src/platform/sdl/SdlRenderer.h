// Rasterises the engine's draw list with an SDL renderer: the window's, or a
// software renderer on a surface for screenshots. Draw-list coordinates are
// screen pixels with the origin at the bottom left; SDL's is the top left.
//
// On SDL's software renderer, whose only fast drawing is a plain copy of a
// texture at its own size, upright sprites are copied from textures made to
// their placement (PlacedSprites.h), texts at their rendered size are copied
// on whole pixels, and the frame's still start (StillPart.h) comes from a
// layer drawn once (FrameLayer.h); triangles draw the rest. Accelerated renderers
// draw every sprite as textured triangles.
#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/StillPart.h"
#include "platform/sdl/FrameLayer.h"
#include "platform/sdl/PlacedSprites.h"
#include "platform/sdl/SpriteTextures.h"
#include "platform/sdl/TextTextures.h"

namespace hf {

class QuadMap;

class SdlRenderer {
public:
    // `oneFrame`: it will draw a single frame (a screenshot), as a window would draw it at rest.
    explicit SdlRenderer(SDL_Renderer* renderer, bool oneFrame = false);

    // Draws the whole list over the output; the caller presents it.
    void Draw(const DrawList& list);

private:
    // How many leading items of the list the layer covered the output with.
    size_t Covered(const DrawList& list);
    void DrawItems(const DrawList& list, size_t begin, size_t end);
    // True when the list's area is the whole output (no border around it).
    bool SetViewport(const DrawList& list);
    template <class Painter>
    friend void PaintItem(const DrawItem& item, Painter& painter);
    void DrawClear(const DrawItem& item);
    void DrawQuad(const DrawItem& item);
    void DrawSprite(const DrawItem& item);
    // A sprite copied from its placed texture; false when it has none.
    bool CopyPlaced(const DrawItem& item);
    void DrawTexturedQuad(SDL_Texture* texture, const Vec2 (&corners)[4], SDL_Color colour);
    void AddCell(const QuadMap& map, float s, float t, float size, SDL_Color colour);
    int CellsAcross(const Vec2 (&corners)[4], SDL_Texture* texture) const;
    SDL_FRect TextTarget(const DrawItem& item, const TextTextures::Text& text, float scale) const;
    void DrawText(const DrawItem& item);
    void DrawScaledText(const TextTextures::Text& text, const SDL_FRect& target, SDL_Color colour);
    void DrawLine(const DrawItem& item);
    void DrawRect(const DrawItem& item);
    SDL_Texture* SpriteTexture(const DrawItem& item);
    SDL_FPoint ToSdl(Vec2 p) const { return {p.x, static_cast<float>(height_) - p.y}; }

    SDL_Renderer* renderer_;
    SpriteTextures sprites_;
    TextTextures texts_;
    std::unique_ptr<PlacedSprites> placed_;  // on the software renderer only
    std::unique_ptr<FrameLayer> layer_;      // on the software renderer only
    StillPart still_;                        // what the layer holds
    std::vector<SDL_Vertex> vertices_;       // scratch, reused every frame
    std::vector<int> indices_;
    std::vector<Vec2> edges_;  // a line's outline
    int width_ = 0, height_ = 0;
    float nominalScale_ = 1;  // drawn pixels per art pixel at this screen's reference density
    bool software_ = false;   // SDL's software renderer: big triangles are split
};

// SDL's 8-bit colour of an engine colour (components clamped to 0..1).
SDL_Color ToSdlColor(Color c);

}  // namespace hf
