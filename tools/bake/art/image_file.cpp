/*
 * Converts a Cairo surface into tightly packed rows of plain colour bytes and writes them as PNG
 * or JPEG. `imageOf` undoes the premultiplied alpha and finds out whether the picture is opaque,
 * which settles the layout that both writers rely on.
 */
#include "bake/art/image_file.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <png.h>

#include "bake/core/owned.h"

namespace bake {
namespace {

/// Rows of RGB or RGBA bytes, not premultiplied.
struct Image {
    int width = 0;
    int height = 0;
    // Decides the layout of `bytes`: three per pixel when true, four when false.
    bool opaque = false;
    std::vector<uint8_t> bytes;
};

Image imageOf(cairo_surface_t* surface) {
    // Pending drawing must reach the pixel memory before it is read directly.
    cairo_surface_flush(surface);
    Image image{cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)};
    // Rows of four-byte pixels have no padding.
    const std::span pixels(reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface)),
                           image.width * image.height);
    image.opaque = std::ranges::all_of(pixels, [](uint32_t pixel) { return pixel >> 24 == 255; });
    image.bytes.reserve(pixels.size_bytes());
    for (const uint32_t pixel : pixels) {
        const uint32_t alpha = pixel >> 24;
        for (const int shift : {16, 8, 0}) {
            const uint32_t channel = (pixel >> shift) & 255;
            // Cairo stores colours multiplied by alpha; this divides them again, rounding to
            // nearest. A channel of 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128. At alpha
            // 255 values stay as they are, and alpha 0 is handled apart to avoid dividing by zero.
            image.bytes.push_back(alpha == 0 ? 0 : (channel * 255 + alpha / 2) / alpha);
        }
        if (!image.opaque) image.bytes.push_back(alpha);
    }
    return image;
}

void writePng(const Image& image, const fs::path& file) {
    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    header.width = image.width;
    header.height = image.height;
    header.format = image.opaque ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
    // No row filters: flat art hardly gains from them, and undoing them is most of the decoding time.
    header.flags = PNG_IMAGE_FLAG_FAST;
    // The zero after the bytes is the row stride, which tells libpng that the rows follow each
    // other without gaps.
    if (!png_image_write_to_file(&header, file.c_str(), 0, image.bytes.data(), 0, nullptr)) {
        throw std::runtime_error("cannot write " + file.string() + ": " + header.message);
    }
}

void writeJpeg(const Image& image, const fs::path& file) {
    // Also guarantees the three bytes per pixel that the row length below assumes.
    if (!image.opaque) throw std::runtime_error("a .jpg cannot be transparent: paint its whole background");
    // The pixbuf borrows the bytes without copying or freeing them, so `image` must outlive it.
    const Owned<GdkPixbuf, g_object_unref> pixbuf(
        gdk_pixbuf_new_from_data(image.bytes.data(), GDK_COLORSPACE_RGB, FALSE, 8, image.width, image.height,
                                 image.width * 3, nullptr, nullptr));
    if (!gdk_pixbuf_save(pixbuf.get(), file.c_str(), "jpeg", nullptr, "quality", "92", nullptr)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace

// The extension must match exactly: ".PNG" or ".jpeg" throws, before anything is converted or
// written.
void writeImage(cairo_surface_t* surface, const fs::path& file) {
    if (file.extension() == ".png") return writePng(imageOf(surface), file);
    if (file.extension() == ".jpg") return writeJpeg(imageOf(surface), file);
    throw std::runtime_error("a picture's name ends in .png or .jpg");
}

}  // namespace bake
