#include "platform/sdl/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/sdl/SdlRenderer.h"
#include "platform/store/FileWrite.h"

namespace hf {

namespace {

std::string& BytesOf(SDL_RWops* stream) {
    return *static_cast<std::string*>(stream->hidden.unknown.data1);
}

// An SDL stream that appends what is written to `bytes`; SDL_image only ever
// writes at its end, and asks at most where that is.
SDL_RWops* AppendingStream(std::string& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return nullptr;
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops* s) { return static_cast<Sint64>(BytesOf(s).size()); };
    stream->seek = [](SDL_RWops* s, Sint64 offset, int whence) -> Sint64 {
        bool tell = offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END);
        return tell ? static_cast<Sint64>(BytesOf(s).size()) : -1;
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* s, const void* data, size_t size, size_t count) {
        BytesOf(s).append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream->close = [](SDL_RWops* s) {
        SDL_FreeRW(s);
        return 0;
    };
    return stream;
}

// The PNG is whole in memory before the file layer writes any of it, so a
// failing write is seen and said, and never leaves half an image.
std::string SavePng(SDL_Surface* surface, FileSystem& files, const std::filesystem::path& file) {
    std::string png;
    SDL_RWops* stream = AppendingStream(png);
    if (!stream || IMG_SavePNG_RW(surface, stream, 1) != 0)
        return std::string("cannot make the PNG: ") + IMG_GetError();
    std::string failure = ReplaceFile(files, file, png);
    return failure.empty() ? failure : "cannot write " + file.string() + " (" + failure + ")";
}

std::string DrawAndSave(SDL_Renderer* renderer, SDL_Surface* surface, const DrawList& list,
                        FileSystem& files, const std::filesystem::path& file) {
    {
        SdlRenderer drawer(renderer, true);  // its textures must go before the renderer
        drawer.Draw(list);
    }
    SDL_RenderPresent(renderer);
    return SavePng(surface, files, file);
}

}  // namespace

std::string WriteSdlScreenshot(const DrawList& list, FileSystem& files,
                               const std::filesystem::path& file) {
    if (list.width <= 0 || list.height <= 0) return "no frame has been drawn yet";
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, list.width, list.height, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    std::string error = renderer ? DrawAndSave(renderer, surface, list, files, file)
                                 : std::string("cannot draw a screenshot: ") + SDL_GetError();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    return error;
}

std::string WriteRendererOutput(SDL_Renderer* renderer, FileSystem& files,
                                const std::filesystem::path& file) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    if (!surface) return std::string("cannot hold a screenshot: ") + SDL_GetError();
    std::string error;
    SDL_RenderSetViewport(renderer, nullptr);  // pixels are read from the viewport
    if (SDL_RenderReadPixels(renderer, nullptr, surface->format->format, surface->pixels,
                             surface->pitch) != 0)
        error = std::string("cannot read the window: ") + SDL_GetError();
    else
        error = SavePng(surface, files, file);
    SDL_FreeSurface(surface);
    return error;
}

}  // namespace hf
