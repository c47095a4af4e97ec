#include "platform/sdl/WindowRenderer.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace hf {

namespace {

#ifdef SDL_VIDEO_DRIVER_X11
// GL reaches a GPU on X only through one of these: Mesa's direct rendering
// (DRI3, or DRI2 on older servers) or the vendor driver's own extension.
constexpr const char* kDirectRenderingExtensions[] = {"DRI3", "DRI2", "NV-GLX"};

// Asked through the X library SDL has already loaded, so that the game needs
// no X library of its own.
bool OffersDirectRendering(Display* display) {
    void* xlib = SDL_LoadObject("libX11.so.6");
    auto query = xlib ? reinterpret_cast<decltype(&XQueryExtension)>(
                            SDL_LoadFunction(xlib, "XQueryExtension"))
                      : nullptr;
    bool offered = query == nullptr;  // when unsure, GL may well have a GPU
    int opcode = 0, event = 0, error = 0;
    for (const char* name : kDirectRenderingExtensions)
        offered = offered || query(display, name, &opcode, &event, &error);
    if (xlib) SDL_UnloadObject(xlib);
    return offered;
}
#endif

SDL_Renderer* CreateSoftwareRenderer(SDL_Window* window) {
    // Else SDL would present the software frames through a GL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

bool DisplayMayAccelerate([[maybe_unused]] SDL_Window* window) {
#ifdef SDL_VIDEO_DRIVER_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
        return OffersDirectRendering(info.info.x11.display);
#endif
    return true;
}

SDL_Renderer* CreateWindowRenderer(SDL_Window* window) {
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if ((!chosen || !*chosen) && !DisplayMayAccelerate(window))
        return CreateSoftwareRenderer(window);
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    return renderer ? renderer : SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
}

}  // namespace hf
