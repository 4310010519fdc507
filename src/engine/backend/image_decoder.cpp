#include <bit>

#include <SDL_image.h>
#include <png.h>

#include "engine/backend/sdl.h"
#include "engine/resource/bitmap.h"

namespace engine {
namespace {

std::uint32_t premultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    // Two channels at a time, each divided by 255 with rounding.
    const auto scaled = [alpha](std::uint32_t pair) {
        pair = (pair & 0x00FF00FF) * alpha + 0x00800080;
        return ((pair + ((pair >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
    };
    return alpha << 24 | (scaled(pixel >> 8) & 0xFF) << 8 | scaled(pixel);
}

/// Straight into the bitmap: SDL_image would need a second copy, and prints its own complaints.
std::optional<Bitmap> decodePng(std::string_view contents) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, contents.data(), contents.size())) return std::nullopt;
    if (std::max(image.width, image.height) > longestPictureSide) {
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    Bitmap bitmap = Bitmap::blank(int(image.width), int(image.height), true);
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) return std::nullopt;
    for (std::uint32_t& pixel : bitmap.pixels) {
        if (pixel >> 24 == 0xFF) continue;
        pixel = premultiplied(pixel);
        bitmap.opaque = false;
    }
    return bitmap;
}

std::optional<Bitmap> decodeJpeg(std::string_view contents) {
    // Left to itself the library would start the codec on first use, from several threads at once.
    [[maybe_unused]] static const int codecs = IMG_Init(IMG_INIT_JPG);

    const sdl::Surface decoded(
        IMG_Load_RW(SDL_RWFromConstMem(contents.data(), int(contents.size())), SDL_TRUE));
    if (!decoded) return std::nullopt;
    Bitmap bitmap = Bitmap::blank(decoded->w, decoded->h, true);
    if (SDL_BlitSurface(decoded.get(), nullptr, sdl::wrap(bitmap).get(), nullptr) != 0) return std::nullopt;
    return bitmap;
}

}  // namespace

std::optional<Bitmap> decodeImage(std::string_view contents) {
    // The JPEG decoder would make up the rest of a file that is cut short, and say nothing.
    const bool isWholeJpeg = contents.starts_with("\xFF\xD8") && contents.ends_with("\xFF\xD9");
    return isWholeJpeg ? decodeJpeg(contents) : decodePng(contents);
}

}  // namespace engine
