// The desktop's application icon: the window icon's sprite as this tool paints
// it, centred on a transparent square at each size of the hicolor icon theme.
#pragma once

#include <filesystem>

namespace art {

// The sprite the desktop window shows as its icon (kIconSprite in
// src/platform/sdl/DesktopLoop.cpp).
inline constexpr const char* kWindowIconSprite = "SpriteCubes/Hex/cube_1";
inline constexpr int kDesktopIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// Writes THEME/NxN/apps/hexfill.png for every size; returns how many it wrote.
int PaintDesktopIcons(const std::filesystem::path& theme);

}  // namespace art
