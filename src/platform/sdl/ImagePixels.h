// Pixel work on decoded images before they become textures. Rows are
// SDL_PIXELFORMAT_RGBA32 (bytes red, green, blue, alpha) with straight, not
// premultiplied, alpha.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace hf {

// Reduces an image handed over a row at a time from the top: `halvings`
// times (fewer once it is down to one pixel), each time to half the width and
// height rounded up, each pixel the alpha-weighted mean of its 2x2 block so
// that transparent texels lend no colour. Holds one row per halving, never
// the image.
class RowReducer {
public:
    using Take = std::function<void(const uint8_t* row)>;
    // Each finished row goes to `take`, from the top, valid during the call.
    RowReducer(int width, int height, int halvings, Take take);
    // The reduced image's size.
    int Width() const { return width_; }
    int Height() const { return height_; }
    void Push(const uint8_t* row);
    // After the last row: sends on the rows still waiting for a partner.
    void Finish();

private:
    struct Level {
        int width;  // of the rows it takes
        std::vector<uint8_t> waiting, halved;
        bool holding = false;
    };
    void PushAt(size_t level, const uint8_t* row);
    // The level's waiting row halved together with `below` (nullptr: alone).
    static const uint8_t* Halve(Level& level, const uint8_t* below);

    std::vector<Level> levels_;
    Take take_;
    int width_, height_;
};

// Enlarges an image handed over a row at a time from the top: `doublings`
// times, each time to twice the width and height, each new pixel blending the
// four nearest of the image before, weighted 9, 3, 3 and 1 by nearness (as
// linear filtering samples them) and by alpha, so that transparent texels lend
// no colour; edges repeat their last pixels. Holds a few rows per doubling.
class RowEnlarger {
public:
    using Take = RowReducer::Take;
    RowEnlarger(int width, int height, int doublings, Take take);
    int Width() const { return width_; }
    int Height() const { return height_; }
    void Push(const uint8_t* row);
    // After the last row: sends on the last rows, which wait for a neighbour below.
    void Finish();

private:
    struct Level {
        int width;  // of the rows it takes
        std::vector<uint8_t> above, blended;
        bool started = false;
    };
    void PushAt(size_t level, const uint8_t* row);
    void Emit(size_t level, const uint8_t* nearRow, const uint8_t* farRow);

    std::vector<Level> levels_;
    Take take_;
    int width_, height_;
};

// True when every pixel of the row is fully opaque.
bool RowIsOpaque(const uint8_t* row, int width);
// Multiplies colour by alpha in place.
void PremultiplyRow(uint8_t* row, int width);

}  // namespace hf
