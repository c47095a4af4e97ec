// A transparent ARGB drawing surface with its cairo context, saved as a compressed PNG.
// Painters draw in nominal pixels, the size the image is drawn for; the surface may store
// fewer, and the context scales the one onto the other.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "Colour.h"

namespace art {

class Canvas {
public:
    Canvas(int width, int height) : Canvas(width, height, width, height) {}
    Canvas(int width, int height, int storedWidth, int storedHeight);

    cairo_t* Cr() const { return context_.get(); }
    cairo_surface_t* Surface() const { return surface_.get(); }
    // The nominal size, in the context's units.
    int Width() const { return width_; }
    int Height() const { return height_; }
    int StoredWidth() const { return storedWidth_; }
    int StoredHeight() const { return storedHeight_; }
    // Stored pixels per nominal pixel; the two axes differ only by the rounding of the sizes.
    double Density() const { return static_cast<double>(storedWidth_) / width_; }

    // The stored pixels, rows from the top.
    std::vector<Rgba8> Pixels() const;
    // Saves the image in at most `colours` colours (Quantise.h, PngWriter.h); throws
    // std::runtime_error when the file cannot be written.
    void SavePng(const std::filesystem::path& file, int colours) const;

private:
    struct SurfaceRelease {
        void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
    };
    struct ContextRelease {
        void operator()(cairo_t* c) const { cairo_destroy(c); }
    };

    int width_, height_, storedWidth_, storedHeight_;
    std::unique_ptr<cairo_surface_t, SurfaceRelease> surface_;
    std::unique_ptr<cairo_t, ContextRelease> context_;
};

}  // namespace art
