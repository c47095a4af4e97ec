#include "platform/sdl/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/sdl/SdlRenderer.h"

namespace hf {

namespace {

std::string DrawAndSave(SDL_Renderer* renderer, SDL_Surface* surface, const DrawList& list,
                        const std::filesystem::path& file) {
    {
        SdlRenderer drawer(renderer, true);  // its textures must go before the renderer
        drawer.Draw(list);
    }
    SDL_RenderPresent(renderer);
    if (IMG_SavePNG(surface, file.c_str()) != 0)
        return "cannot write " + file.string() + ": " + IMG_GetError();
    return {};
}

}  // namespace

std::string WriteSdlScreenshot(const DrawList& list, const std::filesystem::path& file) {
    if (list.width <= 0 || list.height <= 0) return "no frame has been drawn yet";
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, list.width, list.height, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    std::string error = renderer ? DrawAndSave(renderer, surface, list, file)
                                 : std::string("cannot draw a screenshot: ") + SDL_GetError();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    return error;
}

std::string WriteRendererOutput(SDL_Renderer* renderer, const std::filesystem::path& file) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    if (!surface) return std::string("cannot hold a screenshot: ") + SDL_GetError();
    std::string error;
    SDL_RenderSetViewport(renderer, nullptr);  // pixels are read from the viewport
    if (SDL_RenderReadPixels(renderer, nullptr, surface->format->format, surface->pixels,
                             surface->pitch) != 0)
        error = std::string("cannot read the window: ") + SDL_GetError();
    else if (IMG_SavePNG(surface, file.c_str()) != 0)
        error = "cannot write " + file.string() + ": " + IMG_GetError();
    SDL_FreeSurface(surface);
    return error;
}

}  // namespace hf
