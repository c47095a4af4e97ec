#include "platform/sdl/FrameLayer.h"

namespace hf {

FrameLayer::FrameLayer(SDL_Renderer* renderer, Uint32 outputFormat)
    : renderer_(renderer), format_(outputFormat) {}

FrameLayer::~FrameLayer() {
    if (layer_) SDL_DestroyTexture(layer_);
}

bool FrameLayer::Target(const DrawList& list) {
    version_ = 0;
    int w = 0, h = 0;
    if (layer_) SDL_QueryTexture(layer_, nullptr, nullptr, &w, &h);
    if (!layer_ || w != list.width || h != list.height) {
        if (layer_) SDL_DestroyTexture(layer_);
        layer_ = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_TARGET, list.width,
                                   list.height);
        if (layer_) SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
    }
    return layer_ && SDL_SetRenderTarget(renderer_, layer_) == 0;
}

void FrameLayer::Hold(int version) {
    SDL_SetRenderTarget(renderer_, nullptr);
    version_ = version;
}

void FrameLayer::CopyToOutput() { SDL_RenderCopy(renderer_, layer_, nullptr, nullptr); }

}  // namespace hf
