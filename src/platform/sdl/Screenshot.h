// Screenshots: without a display, a draw list drawn by SDL's software
// renderer into a PNG of the list's size; in the window, what it shows.
#pragma once

#include <filesystem>
#include <string>

struct SDL_Renderer;

namespace hf {

class DrawList;
class ScriptRunner;

// Writes `list` to `file`; returns an error message, empty on success.
std::string WriteScreenshot(const DrawList& list, const std::filesystem::path& file);
// Writes what `renderer` has drawn so far (call before presenting); returns
// an error message, empty on success.
std::string WriteRendererOutput(SDL_Renderer* renderer, const std::filesystem::path& file);
// Adds the runner command "screenshot FILE": the frame drawn last, as a PNG.
void RegisterScreenshotCommand(ScriptRunner& runner);

}  // namespace hf
