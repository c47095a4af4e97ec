// Screenshots: without a display, a draw list drawn by SDL's software
// renderer into a PNG of the list's size; in the window, what it shows. The
// PNG is made in memory and written through the file layer (FileWrite.h): a
// regular file only, whole or not at all, and every failure said.
#pragma once

#include <filesystem>
#include <string>

struct SDL_Renderer;

namespace hf {

class DrawList;
class FileSystem;

// Writes `list` to `file`; returns an error message, empty on success. The
// engine reaches it as WriteScreenshot (Backend.h).
std::string WriteSdlScreenshot(const DrawList& list, FileSystem& files,
                               const std::filesystem::path& file);
// Writes what `renderer` has drawn so far (call before presenting); returns
// an error message, empty on success.
std::string WriteRendererOutput(SDL_Renderer* renderer, FileSystem& files,
                                const std::filesystem::path& file);

}  // namespace hf
