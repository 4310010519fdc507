/*
 * Turns X11 errors saying that one watched window is gone into a flag, and hands other errors to
 * the handler that was there before. The handler must be installed first, since watching does
 * nothing until there is an earlier handler to hand errors to.
 */
#include "engine/backend/window_loss.h"

#include <atomic>

#include <SDL.h>
#include <SDL_syswm.h>

#include "engine/service/shared_library.h"

namespace engine {
namespace {

/// SDL loads it anyway as it opens the display.
struct Xlib : SharedLibrary {
    using SharedLibrary::SharedLibrary;
    VORPELD_IMPORT(X, SetErrorHandler);
};

std::atomic<XID> watched = 0;
std::atomic<bool> lost = false;
XErrorHandler others = nullptr;

int onError(Display* display, XErrorEvent* error) {
    // Only a window that is no longer there is a bad window.
    const bool aboutWatched = watched != 0 && error->resourceid == watched;
    if (aboutWatched && (error->error_code == BadWindow || error->error_code == BadDrawable)) {
        lost = true;
        return 0;
    }
    return others ? others(display, error) : 0;
}

}  // namespace

void prepareForWindowLoss() {
    static const bool prepared = [] {
        static const Xlib xlib("libX11.so.6");
        if (xlib.isComplete()) others = xlib.SetErrorHandler(onError);
        return true;
    }();
    (void)prepared;
}

void watchForLoss(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    // SDL fills in only the part of the union for the subsystem it names, so `x11` may be read
    // only once that is checked.
    if (!others || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    watched = info.info.x11.window;
    lost = false;
}

bool isWindowLost() {
    return lost;
}

}  // namespace engine
