// A PNG file read a row at a time as 8-bit RGBA with straight alpha, whatever
// its colour type and depth, so that a reduced image never needs the full one
// in memory. Interlaced files are the exception: they are held whole, as their
// rows are complete only after the last pass. A broken file gives an error and
// no more rows; it never crashes.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/sdl/ImagePixels.h"

typedef struct png_struct_def png_struct;
typedef struct png_info_def png_info;

namespace hf {

class PngReader {
public:
    explicit PngReader(const std::filesystem::path& file);
    ~PngReader();
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    // Empty while the file reads well.
    std::string Error() const { return error_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // The next row from the top, Width() * 4 bytes, valid until the next call;
    // nullptr after the last row or once the file breaks off.
    const uint8_t* NextRow();

private:
    bool Begin();
    bool ReadWhole();
    static void OnError(png_struct* png, const char* message);

    std::FILE* file_ = nullptr;
    png_struct* png_ = nullptr;
    png_info* info_ = nullptr;
    int width_ = 0, height_ = 0, rowsRead_ = 0;
    int passes_ = 1;               // above 1 when interlaced
    std::vector<uint8_t> pixels_;  // one row, or the whole image when interlaced
    char error_[160] = "";
};

// Reads `png` reduced `halvings` times (RowReducer): `start` is told the
// reduced size first and may refuse with an error, then `take` gets every
// reduced row from the top. Returns what went wrong, or nothing.
std::string ReadReduced(PngReader& png, int halvings,
                        const std::function<std::string(int width, int height)>& start,
                        const RowReducer::Take& take);
// The same, enlarged `doublings` times (RowEnlarger).
std::string ReadEnlarged(PngReader& png, int doublings,
                         const std::function<std::string(int width, int height)>& start,
                         const RowReducer::Take& take);

}  // namespace hf
