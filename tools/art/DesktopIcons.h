// The application icons: the window icon's sprite as this tool paints it,
// centred on a transparent square at each size of the desktop's hicolor icon
// theme, and the browser build's page and home-screen icons, each painted at
// its own size.
#pragma once

#include <filesystem>

namespace art {

// The sprite the desktop window shows as its icon (kIconSprite in
// src/platform/sdl/DesktopLoop.cpp).
inline constexpr const char* kWindowIconSprite = "SpriteCubes/Hex/cube_1";
inline constexpr int kDesktopIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// Writes THEME/NxN/apps/hexfill.png for every size; returns how many it wrote.
int PaintDesktopIcons(const std::filesystem::path& theme);

// Writes the web manifest's icons into FOLDER (icon-32.png, icon-192.png,
// icon-512.png, icon-maskable-512.png); returns how many it wrote.
int PaintWebIcons(const std::filesystem::path& folder);

}  // namespace art
