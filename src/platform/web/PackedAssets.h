// The files the browser program carries from the asset folder: every scene
// and template, and of each image the PNG chunks that say its sizes, colour
// type and transparency (the pixels are fetched by URL). Made at build time
// by stage_assets.py into AssetPack.cpp.
#pragma once

#include <cstddef>

namespace hf {

struct PackedFile {
    const char* path;  // relative to the asset folder, "/" separated
    const char* bytes;
    size_t size;
};

extern const PackedFile kPackedFiles[];
extern const size_t kPackedFileCount;

}  // namespace hf
