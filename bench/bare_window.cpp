// The floor for launch time and memory: the least that an SDL program must do to show one picture.

#include <cstdlib>

#include <SDL.h>
#include <SDL_image.h>

/// Arguments: the picture, and the window's width and height, 480 by 800 unless given.
int main(int argc, char** argv) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if ((argc != 2 && argc != 4) || SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    const int width = argc == 4 ? std::atoi(argv[2]) : 480;
    const int height = argc == 4 ? std::atoi(argv[3]) : 800;
    SDL_Window* window = SDL_CreateWindow("floor", 0, 0, width, height, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    SDL_RenderCopy(renderer, IMG_LoadTexture(renderer, argv[1]), nullptr, nullptr);
    SDL_RenderPresent(renderer);
    SDL_Event event;
    while (SDL_WaitEvent(&event) && event.type != SDL_QUIT) {
    }
    SDL_Quit();
}
