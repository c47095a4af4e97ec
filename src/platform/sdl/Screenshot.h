// Screenshots without a display: a draw list drawn by SDL's software
// renderer into a PNG of the list's size.
#pragma once

#include <filesystem>
#include <string>

namespace hf {

class DrawList;
class ScriptRunner;

// Writes `list` to `file`; returns an error message, empty on success.
std::string WriteScreenshot(const DrawList& list, const std::filesystem::path& file);
// Adds the runner command "screenshot FILE": the frame drawn last, as a PNG.
void RegisterScreenshotCommand(ScriptRunner& runner);

}  // namespace hf
