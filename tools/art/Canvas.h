// A transparent ARGB drawing surface with its cairo context, saved as a compressed PNG.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>

namespace art {

class Canvas {
public:
    Canvas(int width, int height);

    cairo_t* Cr() const { return context_.get(); }
    cairo_surface_t* Surface() const { return surface_.get(); }
    int Width() const { return width_; }
    int Height() const { return height_; }

    // Throws std::runtime_error when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

private:
    struct SurfaceRelease {
        void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
    };
    struct ContextRelease {
        void operator()(cairo_t* c) const { cairo_destroy(c); }
    };

    int width_, height_;
    std::unique_ptr<cairo_surface_t, SurfaceRelease> surface_;
    std::unique_ptr<cairo_t, ContextRelease> context_;
};

}  // namespace art
