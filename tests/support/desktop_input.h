#pragma once

#include <SDL.h>

#include "engine/backend/window.h"
#include "engine/engine.h"

namespace support {

/// Input as the desktop takes it: SDL's events, through SDL's own queue, turned into the engine's by the
/// event layer, over a window that nobody sees.
class DesktopInput {
public:
    explicit DesktopInput(engine::Engine& engine);
    ~DesktopInput();

    /// A press and a release of the left button at a point of the scene.
    void click(engine::Vec2 point);
    /// A key pressed and released. `typed` is the text that the layout gives for it, which SDL sends
    /// right after the press.
    void key(SDL_Keycode symbol, SDL_Scancode place, Uint16 modifiers = KMOD_NONE,
             const std::string& typed = "");
    /// What the input method commits.
    void text(const std::string& text);
    /// What the input method shows while it composes.
    void composition(const std::string& text);

private:
    void push(SDL_Event event);
    /// Hands on every event in the queue, as each frame does.
    void deliver();

    engine::Engine& engine_;
    std::unique_ptr<engine::Window> window_;
};

}  // namespace support
