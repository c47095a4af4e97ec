// Every image the scenes use: its resource path, its nominal pixel size (what the sprite measures),
// the share of those pixels it is stored at, and how it is painted.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Canvas.h"
#include "PngWriter.h"

namespace art {

// How an image is stored: the share of its nominal pixels it keeps and the size of its palette.
struct Storage {
    double density = 1;  // stored pixels per nominal pixel
    int colours = 256;
};

struct Asset {
    std::string path;  // resource path; the file is <assets>/<path>.png
    int width = 0, height = 0;
    std::function<void(const Canvas&)> paint;
    Storage storage;
};

// The pixels the image is stored at: its nominal size times its density, rounded, at least one.
PixelSize StoredSize(const Asset& asset);

const std::vector<Asset>& AssetContract();
// The asset of that resource path; throws std::out_of_range when there is none.
const Asset& FindAsset(const std::string& path);

}  // namespace art
