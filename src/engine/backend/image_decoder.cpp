#include <SDL_image.h>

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

}  // namespace

std::optional<Bitmap> decodeImage(std::string_view contents) {
    // Left to itself the library would start each codec on first use, from several threads at once.
    [[maybe_unused]] static const int codecs = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

    const sdl::Surface decoded(
        IMG_Load_RW(SDL_RWFromConstMem(contents.data(), int(contents.size())), SDL_TRUE));
    if (!decoded) return std::nullopt;
    Bitmap bitmap = Bitmap::blank(decoded->w, decoded->h);
    const sdl::Surface target(SDL_CreateRGBSurfaceWithFormatFrom(
        bitmap.pixels.data(), bitmap.width, bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_ARGB8888));
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, target.get(), nullptr) != 0) return std::nullopt;

    bitmap.opaque = true;
    for (std::uint32_t& pixel : bitmap.pixels) {
        if (pixel >> 24 == 0xFF) continue;
        pixel = premultiplied(pixel);
        bitmap.opaque = false;
    }
    return bitmap;
}

}  // namespace engine
