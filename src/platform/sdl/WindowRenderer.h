// The renderer that draws the window. Where the display can give this process
// no GPU (an X server without direct rendering: a virtual frame buffer, most
// remote desktops), GL would run on a software rasteriser that maps some 70 MB
// of libraries and 25 MB of buffers and draws no faster; there SDL's software
// renderer draws straight into the window, as screenshots are drawn. Elsewhere
// the accelerated renderer with vsync is taken when it can be made. A
// SDL_RENDER_DRIVER setting in the environment chooses instead.
#pragma once

struct SDL_Window;
struct SDL_Renderer;

namespace hf {

// nullptr, with SDL's error set, when no renderer can draw the window.
SDL_Renderer* CreateWindowRenderer(SDL_Window* window);

// False only when the window's display plainly offers GL no GPU.
bool DisplayMayAccelerate(SDL_Window* window);

}  // namespace hf
