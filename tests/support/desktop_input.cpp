/*
 * Pushes made-up SDL mouse, key and text events into SDL's queue, then polls them out again and
 * passes them to the engine's input, all within the one call.
 */
#include "support/desktop_input.h"

#include <cstring>
#include <stdexcept>

#include "engine/backend/events.h"
#include "engine/resource/file_utils.h"

namespace support {
namespace {

// The size comes from the SDL field itself, and the text must leave room for its closing zero: a
// field of 32 takes 31 bytes.
template <std::size_t size>
void copyText(char (&field)[size], const std::string& text) {
    if (text.size() >= size) throw std::invalid_argument("SDL sends this text in more than one event");
    std::memcpy(field, text.c_str(), text.size() + 1);
}

}  // namespace

DesktopInput::DesktopInput(engine::Engine& engine) : engine_(engine) {
    // SDL picks the driver when the video subsystem starts, so the hint has to come first.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    window_ = std::make_unique<engine::Window>("", engine::files().assetPath("icon.png"), engine::winSize());
    // Drops what opening the window put in the queue.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

DesktopInput::~DesktopInput() {
    // As a member the window would go only after this body, but it must be gone before the video
    // subsystem is.
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void DesktopInput::click(engine::Vec2 point) {
    // SDL reports window pixels, so the scene point goes back through the inverse and is rounded
    // to whole pixels.
    const engine::Vec2 at = window_->toScene().inverse().apply(point);
    SDL_Event event{};
    event.button = {.type = SDL_MOUSEBUTTONDOWN,
                    .button = SDL_BUTTON_LEFT,
                    .state = SDL_PRESSED,
                    .clicks = 1,
                    .x = int(std::lround(at.x)),
                    .y = int(std::lround(at.y))};
    push(event);
    event.button.type = SDL_MOUSEBUTTONUP;
    event.button.state = SDL_RELEASED;
    push(event);
    deliver();
}

void DesktopInput::key(SDL_Keycode symbol, SDL_Scancode place, Uint16 modifiers, const std::string& typed) {
    SDL_Event event{};
    event.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {place, symbol, modifiers, 0}};
    push(event);
    if (!typed.empty()) {
        SDL_Event text{};
        text.text.type = SDL_TEXTINPUT;
        copyText(text.text.text, typed);
        push(text);
    }
    event.key.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    push(event);
    deliver();
}

void DesktopInput::text(const std::string& text) {
    SDL_Event event{};
    event.text.type = SDL_TEXTINPUT;
    copyText(event.text.text, text);
    push(event);
    deliver();
}

void DesktopInput::composition(const std::string& text) {
    SDL_Event event{};
    event.edit.type = SDL_TEXTEDITING;
    copyText(event.edit.text, text);
    event.edit.length = int(text.size());
    push(event);
    deliver();
}

void DesktopInput::push(SDL_Event event) {
    if (SDL_PushEvent(&event) != 1)
        throw std::runtime_error(std::string("SDL takes no event: ") + SDL_GetError());
}

void DesktopInput::deliver() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Window events are taken from the queue but not passed on.
        if (event.type != SDL_WINDOWEVENT) engine::forwardInput(event, *window_, engine_.input);
    }
}

}  // namespace support
