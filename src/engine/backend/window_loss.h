#pragma once

struct SDL_Window;

namespace engine {

/// Makes an error of the display about the window watched, which another client may destroy, mark it as
/// lost instead of ending the process with the error printed: SDL goes on asking about a window until it
/// hears that it is gone, and asks once more as it quits. Comes before SDL opens the display, so that SDL
/// passes such errors on and gives them back to this as it quits.
void prepareForWindowLoss();

void watchForLoss(SDL_Window* window);

/// Whether the window watched was destroyed by someone else.
bool isWindowLost();

}  // namespace engine
