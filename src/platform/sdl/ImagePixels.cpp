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

// The pixel of a doubled row at `x` (of twice `width`), from the image's rows
// nearest it (weight 3) and next nearest (weight 1) up or down.
void BlendQuad(const uint8_t* nearRow, const uint8_t* farRow, int width, int x, uint8_t* out) {
    const int column = x / 2, beside = x % 2 ? column + 1 : column - 1;
    const int columns[2] = {column, beside < 0 ? 0 : beside >= width ? width - 1 : beside};
    uint32_t sum[3] = {0, 0, 0}, alpha = 0;
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 2; ++c) {
            const uint8_t* p = (r == 0 ? nearRow : farRow) + columns[c] * 4;
            const uint32_t weight = (r == 0 ? 3 : 1) * (c == 0 ? 3 : 1) * p[3];
            for (int k = 0; k < 3; ++k) sum[k] += p[k] * weight;
            alpha += weight;
        }
    }
    for (int k = 0; k < 3; ++k)
        out[k] = alpha ? static_cast<uint8_t>((sum[k] + alpha / 2) / alpha) : 0;
    out[3] = static_cast<uint8_t>((alpha + 8) / 16);
}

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

RowEnlarger::RowEnlarger(int width, int height, int doublings, Take take)
    : take_(std::move(take)), width_(width), height_(height) {
    for (int i = 0; i < doublings; ++i) {
        levels_.push_back({width_, std::vector<uint8_t>(static_cast<size_t>(width_) * 4),
                           std::vector<uint8_t>(static_cast<size_t>(width_) * 8)});
        width_ *= 2;
        height_ *= 2;
    }
}

void RowEnlarger::Push(const uint8_t* row) { PushAt(0, row); }

// Each row of the image gives two: the one above it when the next row comes
// (or at the end), and its own upper half at once.
void RowEnlarger::PushAt(size_t index, const uint8_t* row) {
    if (index == levels_.size()) {
        take_(row);
        return;
    }
    Level& level = levels_[index];
    if (!level.started) {
        level.started = true;
        Emit(index, row, row);
    } else {
        Emit(index, level.above.data(), row);
        Emit(index, row, level.above.data());
    }
    std::copy(row, row + level.above.size(), level.above.begin());
}

void RowEnlarger::Emit(size_t index, const uint8_t* nearRow, const uint8_t* farRow) {
    Level& level = levels_[index];
    for (int x = 0; x < level.width * 2; ++x)
        BlendQuad(nearRow, farRow, level.width, x, level.blended.data() + x * 4);
    PushAt(index + 1, level.blended.data());
}

void RowEnlarger::Finish() {
    for (size_t i = 0; i < levels_.size(); ++i) {
        Level& level = levels_[i];
        if (level.started) Emit(i, level.above.data(), level.above.data());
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
