/*
 * Lets unique pointers free SDL's surfaces, windows and texts, and hands a bitmap to SDL as a
 * surface without copying it.
 */
#pragma once

#include <memory>

#include <SDL.h>

#include "engine/resource/bitmap.h"

namespace engine::sdl {

struct Release {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(char* text) const { SDL_free(text); }
};
using Surface = std::unique_ptr<SDL_Surface, Release>;
using Window = std::unique_ptr<SDL_Window, Release>;
using Text = std::unique_ptr<char, Release>;

/// Shares the bitmap's pixels, which must outlive it.
inline Surface wrap(const Bitmap& bitmap) {
    // Rows are packed at four bytes a pixel, and the top byte of an opaque bitmap's pixels is
    // ignored.
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32, bitmap.width * 4,
        bitmap.opaque ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_ARGB8888));
}

}  // namespace engine::sdl
