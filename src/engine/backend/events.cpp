#include "engine/backend/events.h"

#include <glib.h>

namespace engine {
namespace {

constexpr Input::Finger mouse = -1;

/// What a shortcut is known by: the key's letter where it is Latin, and where the layout's is not, as
/// on a Russian, Arabic or Hebrew one, the Latin letter of the key's place, as desktop toolkits do.
SDL_Keycode shortcutOf(const SDL_Keysym& key) {
    const auto letter = gunichar(key.sym);
    const bool foreign = !(key.sym & SDLK_SCANCODE_MASK) && letter >= 0x80 && g_unichar_isalpha(letter) &&
                         g_unichar_get_script(letter) != G_UNICODE_SCRIPT_LATIN;
    if (foreign && key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z)
        return SDLK_a + (key.scancode - SDL_SCANCODE_A);
    return key.sym;
}

/// SDL sends the text of a key right behind the key. Typed with Ctrl held it is no text: a layout
/// that is not Latin gives the letter of a shortcut.
void dropTextOfShortcut() {
    SDL_Event next;
    if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
        next.type == SDL_TEXTINPUT)
        SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
}

std::optional<Key> keyOf(const SDL_Keysym& key) {
    if (key.mod & KMOD_CTRL && shortcutOf(key) == SDLK_v) return Key::Paste;
    switch (key.sym) {
        case SDLK_ESCAPE:
            return Key::Back;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_INSERT:
            return key.mod & KMOD_SHIFT ? std::optional(Key::Paste) : std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace

void forwardInput(const SDL_Event& event, const Window& window, Input& input) {
    const auto at = [&](int x, int y) { return window.toScene().apply({float(x), float(y)}); };
    const auto finger = [&] {
        return window.toScene().apply(window.size().at({event.tfinger.x, event.tfinger.y}));
    };

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.touchBegan(at(event.button.x, event.button.y), mouse);
            return;
        case SDL_MOUSEMOTION:
            return input.touchMoved(at(event.motion.x, event.motion.y), mouse);
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.touchEnded(at(event.button.x, event.button.y), mouse);
            return;
        case SDL_MOUSEWHEEL:
            return input.wheel(at(event.wheel.mouseX, event.wheel.mouseY),
                               event.wheel.preciseY - event.wheel.preciseX);
        case SDL_FINGERDOWN:
            return input.touchBegan(finger(), event.tfinger.fingerId);
        case SDL_FINGERMOTION:
            return input.touchMoved(finger(), event.tfinger.fingerId);
        case SDL_FINGERUP:
            return input.touchEnded(finger(), event.tfinger.fingerId);
        case SDL_KEYDOWN:
            if (event.key.keysym.mod & KMOD_CTRL) dropTextOfShortcut();
            if (const auto key = keyOf(event.key.keysym)) input.keyPressed(*key);
            return;
        case SDL_KEYUP:
            if (const auto key = keyOf(event.key.keysym)) input.keyReleased(*key);
            return;
        case SDL_TEXTINPUT:
            return input.textTyped(event.text.text);
        case SDL_TEXTEDITING:
            return input.textComposed(event.edit.text);
        case SDL_TEXTEDITING_EXT:
            return input.textComposed(sdl::Text(event.editExt.text).get());
        default:
            return;
    }
}

}  // namespace engine
