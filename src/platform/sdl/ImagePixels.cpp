#include "platform/sdl/ImagePixels.h"

namespace hf {

namespace {

// One pixel of a halved row from the up to four pixels of its block; `below`
// is nullptr for a last row without a partner.
void AverageBlock(const uint8_t* above, const uint8_t* below, int width, int x, uint8_t* out) {
    uint32_t sum[3] = {0, 0, 0}, alpha = 0, samples = 0;
    for (const uint8_t* row : {above, below}) {
        for (int sx = x * 2; row && sx < x * 2 + 2 && sx < width; ++sx) {
            const uint8_t* p = row + sx * 4;
            for (int c = 0; c < 3; ++c) sum[c] += p[c] * p[3];
            alpha += p[3];
            ++samples;
        }
    }
    for (int c = 0; c < 3; ++c)
        out[c] = alpha ? static_cast<uint8_t>((sum[c] + alpha / 2) / alpha) : 0;
    out[3] = static_cast<uint8_t>((alpha + samples / 2) / samples);
}

int HalfOf(int size) { return (size + 1) / 2; }

}  // namespace

RowReducer::RowReducer(int width, int height, int halvings, Take take)
    : take_(std::move(take)), width_(width), height_(height) {
    for (int i = 0; i < halvings && (width_ > 1 || height_ > 1); ++i) {
        Level level{width_, std::vector<uint8_t>(static_cast<size_t>(width_) * 4),
                    std::vector<uint8_t>(static_cast<size_t>(HalfOf(width_)) * 4)};
        levels_.push_back(std::move(level));
        width_ = HalfOf(width_);
        height_ = HalfOf(height_);
    }
}

void RowReducer::Push(const uint8_t* row) { PushAt(0, row); }

void RowReducer::PushAt(size_t index, const uint8_t* row) {
    if (index == levels_.size()) {
        take_(row);
        return;
    }
    Level& level = levels_[index];
    level.holding = !level.holding;
    if (level.holding) {
        std::copy(row, row + level.waiting.size(), level.waiting.begin());
        return;
    }
    PushAt(index + 1, Halve(level, row));
}

const uint8_t* RowReducer::Halve(Level& level, const uint8_t* below) {
    for (int x = 0; x < HalfOf(level.width); ++x)
        AverageBlock(level.waiting.data(), below, level.width, x, level.halved.data() + x * 4);
    return level.halved.data();
}

void RowReducer::Finish() {
    for (size_t i = 0; i < levels_.size(); ++i) {
        Level& level = levels_[i];
        if (!level.holding) continue;
        level.holding = false;
        PushAt(i + 1, Halve(level, nullptr));
    }
}

bool RowIsOpaque(const uint8_t* row, int width) {
    for (int x = 0; x < width; ++x)
        if (row[x * 4 + 3] != 255) return false;
    return true;
}

void PremultiplyRow(uint8_t* row, int width) {
    for (int x = 0; x < width; ++x) {
        uint8_t* p = row + x * 4;
        for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>((p[c] * p[3] + 127) / 255);
    }
}

}  // namespace hf
