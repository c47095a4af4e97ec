// Every image the scenes use: its resource path, its pixel size and how it is painted.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Canvas.h"

namespace art {

struct Asset {
    std::string path;  // resource path; the file is <assets>/<path>.png
    int width = 0, height = 0;
    std::function<void(const Canvas&)> paint;
};

const std::vector<Asset>& AssetContract();

}  // namespace art
