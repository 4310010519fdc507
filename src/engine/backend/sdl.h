#pragma once

#include <memory>

#include <SDL.h>

namespace engine::sdl {

struct Release {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(char* text) const { SDL_free(text); }
};
using Surface = std::unique_ptr<SDL_Surface, Release>;
using Window = std::unique_ptr<SDL_Window, Release>;
using Text = std::unique_ptr<char, Release>;

}  // namespace engine::sdl
