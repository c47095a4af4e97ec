#include "platform/sdl/PngReader.h"

#include <png.h>

#include <cerrno>
#include <cstring>

namespace hf {

namespace {

void IgnoreWarning(png_structp, png_const_charp) {}

// Every layout becomes 8-bit red, green, blue and alpha.
void AskForRgba(png_structp png, png_infop info) {
    png_byte colour = png_get_color_type(png, info);
    bool alpha = (colour & PNG_COLOR_MASK_ALPHA) || png_get_valid(png, info, PNG_INFO_tRNS);
    png_set_expand(png);  // palettes, grey below 8 bits, transparency chunks
    png_set_strip_16(png);
    if (!(colour & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(png);
    if (!alpha) png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
}

// Reads every row of `png` through `scaler`, a RowReducer or RowEnlarger.
template <class Scaler>
std::string ReadThrough(PngReader& png, int times,
                        const std::function<std::string(int width, int height)>& start,
                        const RowReducer::Take& take) {
    if (!png.Error().empty()) return png.Error();
    Scaler scaler(png.Width(), png.Height(), times, take);
    if (std::string refused = start(scaler.Width(), scaler.Height()); !refused.empty())
        return refused;
    while (const uint8_t* row = png.NextRow()) scaler.Push(row);
    if (!png.Error().empty()) return png.Error();
    scaler.Finish();
    return {};
}

}  // namespace

// libpng reports errors by a long jump back to the setjmp of the function
// that called it; those functions hold no objects with destructors.
void PngReader::OnError(png_structp png, png_const_charp message) {
    auto* reader = static_cast<PngReader*>(png_get_error_ptr(png));
    std::snprintf(reader->error_, sizeof reader->error_, "broken PNG: %s", message);
    png_longjmp(png, 1);
}

PngReader::PngReader(const std::filesystem::path& file) {
    file_ = std::fopen(file.c_str(), "rb");
    if (!file_) {
        std::snprintf(error_, sizeof error_, "cannot open: %s", std::strerror(errno));
        return;
    }
    png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, OnError, IgnoreWarning);
    info_ = png_ ? png_create_info_struct(png_) : nullptr;
    if (!info_) {
        std::snprintf(error_, sizeof error_, "out of memory");
        return;
    }
    if (Begin()) pixels_.resize(static_cast<size_t>(width_) * 4 * (passes_ > 1 ? height_ : 1));
}

PngReader::~PngReader() {
    if (png_) png_destroy_read_struct(&png_, info_ ? &info_ : nullptr, nullptr);
    if (file_) std::fclose(file_);
}

bool PngReader::Begin() {
    if (setjmp(png_jmpbuf(png_))) return false;
    png_init_io(png_, file_);
    png_read_info(png_, info_);
    AskForRgba(png_, info_);
    passes_ = png_set_interlace_handling(png_);
    png_read_update_info(png_, info_);
    width_ = static_cast<int>(png_get_image_width(png_, info_));
    height_ = static_cast<int>(png_get_image_height(png_, info_));
    if (png_get_rowbytes(png_, info_) == static_cast<size_t>(width_) * 4) return true;
    std::snprintf(error_, sizeof error_, "a pixel layout that does not become RGBA");
    return false;
}

bool PngReader::ReadWhole() {
    if (setjmp(png_jmpbuf(png_))) return false;
    for (int pass = 0; pass < passes_; ++pass)
        for (int y = 0; y < height_; ++y)
            png_read_row(png_, pixels_.data() + static_cast<size_t>(y) * width_ * 4, nullptr);
    return true;
}

const uint8_t* PngReader::NextRow() {
    if (error_[0] || rowsRead_ >= height_) return nullptr;
    if (passes_ > 1) {
        if (rowsRead_ == 0 && !ReadWhole()) return nullptr;
        return pixels_.data() + static_cast<size_t>(rowsRead_++) * width_ * 4;
    }
    if (setjmp(png_jmpbuf(png_))) return nullptr;
    png_read_row(png_, pixels_.data(), nullptr);
    ++rowsRead_;
    return pixels_.data();
}

std::string ReadReduced(PngReader& png, int halvings,
                        const std::function<std::string(int width, int height)>& start,
                        const RowReducer::Take& take) {
    return ReadThrough<RowReducer>(png, halvings, start, take);
}

std::string ReadEnlarged(PngReader& png, int doublings,
                         const std::function<std::string(int width, int height)>& start,
                         const RowReducer::Take& take) {
    return ReadThrough<RowEnlarger>(png, doublings, start, take);
}

}  // namespace hf
