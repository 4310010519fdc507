#pragma once

#include <memory>

#include <cairo.h>

#include "engine/resource/bitmap.h"

/// Ownership of Cairo's objects, and its view of the layer's types.
namespace engine::cairo {

struct Release {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Context = std::unique_ptr<cairo_t, Release>;
using Surface = std::unique_ptr<cairo_surface_t, Release>;

/// Shares the pixels of a part of the bitmap, which must outlive it.
inline Surface wrap(const Bitmap& bitmap, const Rect& part) {
    // Cairo takes no constant pixels, even where it only reads them.
    auto* first = const_cast<std::uint32_t*>(bitmap.pixels.data()) + int(part.y) * bitmap.width + int(part.x);
    return Surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(first), bitmap.opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32,
        int(part.width), int(part.height), bitmap.width * 4));
}

inline Surface wrap(const Bitmap& bitmap) {
    return wrap(bitmap, Rect::of(bitmap.size()));
}

inline Context drawOn(Bitmap& bitmap) {
    return Context(cairo_create(wrap(bitmap).get()));
}

inline void setColor(cairo_t* context, Color color, float opacity) {
    cairo_set_source_rgba(context, color.r / 255.0, color.g / 255.0, color.b / 255.0, opacity);
}

inline void setTransform(cairo_t* context, const Transform& t) {
    const cairo_matrix_t matrix{t.xAxis.x, t.xAxis.y, t.yAxis.x, t.yAxis.y, t.origin.x, t.origin.y};
    cairo_set_matrix(context, &matrix);
}

}  // namespace engine::cairo
